#pragma once

#include "shell/window/uTextesFenetre.h"

#include <QSet>
#include <variant>

class QAction;
class QMenu;

/// The main menu, and the pop-up menus of the score and of the tool bars.
class cMenus {
public:
    explicit cMenus(TMainForm& fenetre);

    /// Sets the captions that are no action's, then the accelerators.
    void Traduire(const cTextesFenetre& textes);
    /// Lists the score's markers, to play from and to go to.
    void MajMenusMarkers();
    void MajFichiersRecents();
    /// The Edit and Effects menus are closed while the score plays.
    void ActiverEdition(bool active);

    QMenu* PopupMenu_ZoneSaisie = nullptr;
    QMenu* PopupMenu_DerniersFichiers = nullptr;
    QMenu* PopupMenu_TrioletAccord = nullptr;
    QMenu* PopupMenu_DureeNote = nullptr;
    QMenu* PopupMenu_Lecture = nullptr;
    QMenu* PopupMenu_Marker = nullptr;
    QMenu* Note_Duration = nullptr;
    QMenu* ToolBars1 = nullptr;
    QMenu* Options_Langue = nullptr;

private:
    struct TSeparateur {};
    /// The actions from one to another.
    using TSuite = std::pair<TAction, TAction>;
    using TArticle = std::variant<TSeparateur, TAction, TSuite, QMenu*, QAction*>;

    /// One of the places that list the markers.
    struct TListeMarkers {
        QMenu* Menu;
        QAction* SansMarker;
        TAction Action;
        const char* CleLegende; ///< none for the bare name
        QList<QAction*> Articles = {};
    };

    void CreerMenuFichier();
    void CreerMenusEdition();
    void CreerMenusNote();
    void CreerMenusOutils();
    void CreerMenusOptions();
    void CreerMenusSurgissants();
    void CreerMenusFrettes();
    void CreerFichiersRecents(QMenu* menu, QAction* avant, int jeu);

    /// A menu of the main menu, at any level: its items get accelerators, in the order they are given.
    QMenu* Menu(const char* nom, const TTexte& legende, std::initializer_list<TArticle> articles);
    void Principal(const char* nom, const TTexte& legende, std::initializer_list<TArticle> articles);
    /// A pop-up menu: it shows copies of the actions, without accelerators.
    QMenu* Surgissant(const char* nom, std::initializer_list<TArticle> articles);
    void Remplir(QMenu* menu, std::initializer_list<TArticle> articles, bool copies);
    /// Named after the action, unless it is given a name of its own.
    QAction* Copie(TAction action, const TTexte& legende, const QString& nom = {});
    QMenu* AvecMarkers(QMenu* menu, const char* nomSansMarker, TAction action, const char* cleLegende = nullptr);
    void DonnerRaccourcis(const QWidget& niveau) const;
    void RemplirMarkers();

    TMainForm& fenetre;
    std::vector<std::pair<QAction*, TTexte>> legendes;
    QSet<const QAction*> avecRaccourci;
    QList<QMenu*> menusEdition;
    QAction* Separateur = nullptr;
    std::vector<QAction*> fichiersRecents; ///< five in the File menu, then five under the Open button
    std::vector<TListeMarkers> listesMarkers;
    std::vector<std::string> nomsMarkers;
};
