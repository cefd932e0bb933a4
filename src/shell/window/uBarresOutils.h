#pragma once

#include "shell/window/uTextesFenetre.h"

#include <QObject>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class TFW_RzSpinEdit;

/// The ten tool bars. Each is shown exactly when its action, from `Affichage_ToolBar_Fichier` on, is checked.
class cBarresOutils {
public:
    explicit cBarresOutils(TMainForm& fenetre);

    void Traduire(const cTextesFenetre& textes);
    /// The buttons that show the beat's tuplet and the note's value follow their actions.
    void SuivreActions();
    void AfficherTempo();
    /// While the score plays, the play button stops it and the step buttons move by whole bars.
    void SuivreLecture();
    bool PasAPasEnfonce() const;

    /// Shows or hides a bar as its action says.
    void Montrer(TAction action);
    void MontrerToutes(bool visibles);
    /// Docks every bar at its default place, and shows it.
    void PositionsParDefaut();
    /// The width that shows the longest row whole.
    int LargeurParDefaut() const;

    /// Places and visibility, as a line of text for the settings file. Text that is not one changes nothing.
    std::string Positions() const;
    void RestaurerPositions(std::string_view positions);

    /// Makes a button stand for another action.
    static void DonnerAction(QToolButton* bouton, QAction* action);

    QToolButton* Lecture_Play2 = nullptr;
    QToolButton* Lecture_PasAPas_Ar2 = nullptr;
    QToolButton* Lecture_PasAPas_Av2 = nullptr;
    TFW_RzSpinEdit* Tempo_ValeurTempo = nullptr;
    /// Down while the speed factor applies.
    QToolButton* Tempo_Coef = nullptr;
    /// The data of each item is its factor in hundredths.
    QMenu* PopupMenu_TempoX = nullptr;
    QToolButton* Duree_Accord_XTupletType = nullptr;

private:
    void CreerBarresDuHaut();
    void CreerBarresDeDuree();
    void CreerBarreLecture();
    void CreerBarreTempo();
    void CreerBarresDuMilieu();
    void CreerMenuVitesses();
    void AppliquerTempo();
    void AppliquerVitesse();
    QToolButton* BoutonPasAPas(TAction action);

    /// Starts a bar; the buttons that follow go on it.
    void Commencer(TAction action);
    QToolButton* Ajouter(QToolButton* bouton, const QString& nom, QMenu* menu = nullptr);
    QToolButton* Bouton(const QString& nom);
    QToolButton* Bouton(TAction action);
    /// Buttons side by side, set apart from those before them.
    void Groupe(const std::vector<TAction>& actions);
    QToolButton* BoutonMenu(const char* nom, QMenu* menu);
    QToolButton* Fleche(const char* nom, QMenu* menu);
    void AjouterFermeture(TAction action);

    QToolBar*& Barre(TAction action);

    TMainForm& fenetre;
    std::array<QToolBar*, 10> barres{};
    QToolBar* enCours = nullptr;
    QToolButton* Marker_AllerA2 = nullptr;
    QToolButton* Duree_Accord_XTuplet2 = nullptr;
    QToolButton* Duree_Note_Duree2 = nullptr;
};
