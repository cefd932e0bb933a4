#pragma once

#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "widgets/uAide.h"

#include <QWidget>
#include <functional>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

/// The base of the three pages of the preferences.
///
/// A page holds a draft of its settings, and ties each control to one field of it: the control writes the field when
/// the user changes it, and shows it again at `Afficher`. The settings themselves change at `Enregistrer` only.
class cPagePreferences : public QWidget {
    Q_OBJECT

public:
    /// Something was changed since the page was filled.
    bool Modifiee() const { return modifiee; }
    virtual void Enregistrer() = 0;
    TAide SujetAide() const { return sujetAide; }
    /// Puts its fixed value into every empty edit.
    void CompleterChampsVides();

signals:
    /// The page is about to store its draft, outside the dialog's OK.
    void AvantEnregistrement();

protected:
    cPagePreferences(const char* nom, cConfig& configuration, const cTextes& textes, const cSection& section);

    /// Shows the draft in every control.
    void Afficher();
    /// Shows a draft that Default or a preset has just replaced.
    void Charger();
    void Modifier() { modifiee = true; }
    /// Adds to what `Afficher` does.
    void AuRemplissage(std::function<void()> afficher) { afficheurs.push_back(std::move(afficher)); }

    // Controls. Those that take a grid add a labelled row to it; `position` is that of the text in `Section`.

    QCheckBox* Case(const char* nom, const QString& texte, bool& valeur);
    template <class T>
    QRadioButton* Radio(const char* nom, const QString& texte, T& valeur, T choix)
    {
        return Radio(
            nom, texte, [&valeur, choix] { return valeur == choix; }, [&valeur, choix] { valeur = choix; });
    }
    /// An edit of at most that many digits.
    template <class T>
    QList<QWidget*> Champ(QGridLayout* grille, const char* nom, int position, T& valeur, int nbChiffres, int siVide)
    {
        return Champ(
            grille, nom, position, nbChiffres, siVide, [&valeur] { return valeur; },
            [&valeur](int saisie) { valeur = saisie; });
    }
    void Curseur(QGridLayout* grille, const char* nom, int position, int& valeur, int min, int max);
    /// The rhythm proportion, 1 to 2 in tenths.
    void CurseurRythme(QGridLayout* grille, const char* nom, int position, double& valeur);
    void Fonte(QGridLayout* grille, const char* role, int position, TMyFont& valeur, bool enCouleur);
    void Couleur(QGridLayout* grille, const char* role, int position, TCouleur& valeur);
    QPushButton* Bouton(const QString& nom, const QString& texte, const std::function<void()>& faire);
    static QLabel* Etiquette(const QString& nom, const QString& texte);

    // Layout.

    static QGridLayout* Grille();
    /// A box around a layout; without a title, a plain frame.
    static QWidget* Groupe(QLayout* contenu, const QString& titre = {}, const char* nom = "");
    /// The row at the foot of a page: its help and its Default button. Ends the page's layout, below `corps`.
    QBoxLayout* Disposer(QLayout* corps, const char* nomAide, TAide aide, const char* nomDefaut,
                         const std::function<void()>& parDefaut);
    /// The buttons `<famille>User1` to 3 and `Save<famille>User1` to 3.
    template <class T>
    void Presets(QBoxLayout* pied, const QString& famille, T& brouillon, TTableau<T, NbPresets>& presets)
    {
        for (int numero = 1; numero <= NbPresets; ++numero) {
            T& preset = presets[numero];
            Preset(
                pied, famille, numero, [&brouillon, &preset] { brouillon = preset; },
                [&brouillon, &preset] { preset = brouillon; });
        }
    }

    cConfig& Configuration;
    const cTextes& Textes;
    const cSection Section;

private:
    QRadioButton* Radio(const char* nom, const QString& texte, const std::function<bool()>& choisi,
                        const std::function<void()>& choisir);
    QList<QWidget*> Champ(QGridLayout* grille, const char* nom, int position, int nbChiffres, int siVide,
                          const std::function<double()>& lire, const std::function<void(int)>& ecrire);
    void Curseur(QGridLayout* grille, const char* nom, int position, int min, int max, const std::function<int()>& lire,
                 const std::function<void(int)>& ecrire);
    template <class TChoix, class T>
    void Style(QGridLayout* grille, const char* role, int position, TChoix* choix, T& valeur);
    void Preset(QBoxLayout* pied, const QString& famille, int numero, const std::function<void()>& charger,
                const std::function<void()>& memoriser);
    QWidget* Rangee(QGridLayout* grille, const QString& nom, int position, QWidget* controle);

    std::vector<std::function<void()>> afficheurs;
    std::vector<std::function<void()>> completeurs;
    TAide sujetAide = TAide::Index;
    bool modifiee = false;
};
