/*
 * Supplies the controls shared by the preferences pages and keeps them in step with a page's
 * draft. Each control registers a function that fills it, and its signal writes the new value to
 * the draft and calls Modifier(). Afficher() runs the filling functions, so a page calls it once
 * all its controls exist; Charger() does the same after a reset or a preset and marks the page as
 * modified. Nothing here writes the draft to the configuration: that is left to Enregistrer() in
 * each page and to the saving function of a preset.
 */
#include "shell/preferences/uPagePreferences.h"

#include "score/model/uArrondi.h"
#include "settings/uRoutines.h"
#include "shell/preferences/uChoixStyle.h"
#include "widgets/uControles.h"
#include "widgets/uIcones.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>

namespace {

// Positions in the dialog's text section: the label of the Default buttons and the name of the
// first preset.
constexpr int TexteParDefaut = 25;
constexpr int TextePremierPreset = 58;

} // namespace

cPagePreferences::cPagePreferences(const char* nom, cConfig& configuration, const cTextes& textes,
                                   const cSection& section)
    : Configuration(configuration), Textes(textes), Section(section)
{
    setObjectName(nom);
}

void cPagePreferences::CompleterChampsVides()
{
    // Each function acts only on an empty field, so calling this repeatedly changes nothing more.
    for (const auto& completer : completeurs)
        completer();
}

void cPagePreferences::Afficher()
{
    for (const auto& afficher : afficheurs)
        afficher();
    // Must come after the loop: filling a control can emit its change signal, which calls
    // Modifier() although the user did nothing.
    modifiee = false;
}

void cPagePreferences::Charger()
{
    // Afficher() clears the modified flag, so the page is marked afterwards. Otherwise OK would
    // not store a reset or a loaded preset.
    Afficher();
    Modifier();
}

// The control keeps a reference to `valeur` in both functions, so it must be a field that lives as
// long as the page, such as one of its draft.
QCheckBox* cPagePreferences::Case(const char* nom, const QString& texte, bool& valeur)
{
    auto* boite = Creer<QCheckBox>(nom, texte, this);
    AuRemplissage([boite, &valeur] { boite->setChecked(valeur); });
    connect(boite, &QCheckBox::toggled, this, [this, &valeur](bool cochee) {
        valeur = cochee;
        Modifier();
    });
    return boite;
}

QRadioButton* cPagePreferences::Radio(const char* nom, const QString& texte, const std::function<bool()>& choisi,
                                      const std::function<void()>& choisir)
{
    auto* bouton = Creer<QRadioButton>(nom, texte);
    AuRemplissage([bouton, choisi] { bouton->setChecked(choisi()); });
    // Uses clicked, not toggled: setChecked() does not emit it, and neither does a button that
    // loses its mark to another. Only the button the user picks writes its value.
    connect(bouton, &QRadioButton::clicked, this, [this, choisir] {
        choisir();
        Modifier();
    });
    return bouton;
}

QList<QWidget*> cPagePreferences::Champ(QGridLayout* grille, const char* nom, int position, int nbChiffres, int siVide,
                                        const std::function<double()>& lire, const std::function<void(int)>& ecrire)
{
    auto* saisie = Creer<QLineEdit>(nom);
    saisie->setMaxLength(nbChiffres);
    // Accepts digits only, so no sign or decimal point. An empty field is allowed while typing,
    // which is why a completing function is registered below.
    saisie->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), saisie));
    saisie->setFixedWidth(fontMetrics().horizontalAdvance("0000") + 14);
    saisie->setAlignment(Qt::AlignRight);
    // The value may have a fraction, which the field cannot show, so it is rounded.
    AuRemplissage([saisie, lire] { saisie->setText(QString::number(Arrondir(lire()))); });
    completeurs.emplace_back([saisie, siVide] {
        if (saisie->text().isEmpty())
            saisie->setText(QString::number(siVide));
    });
    connect(saisie, &QLineEdit::textChanged, this, [this, ecrire](const QString& texte) {
        // An empty text converts to 0, which is passed on until the completing function puts
        // `siVide` in the field and this runs again.
        ecrire(texte.toInt());
        Modifier();
    });
    // The label comes with the field so that a caller can enable or disable the pair.
    return {Rangee(grille, nom, position, saisie), saisie};
}

void cPagePreferences::Curseur(QGridLayout* grille, const char* nom, int position, int& valeur, int min, int max)
{
    Curseur(
        grille, nom, position, min, max, [&valeur] { return valeur; }, [&valeur](int cran) { valeur = cran; });
}

void cPagePreferences::CurseurRythme(QGridLayout* grille, const char* nom, int position, double& valeur)
{
    // The slider works in tenths, from 1.0 to 2.0: a value of 1.5 shows as notch 15, and notch 15
    // writes 15 / 10.0 = 1.5. Rounding absorbs the small error of the multiplication.
    Curseur(
        grille, nom, position, 10, 20, [&valeur] { return Arrondir(valeur * 10); },
        [&valeur](int cran) { valeur = cran / 10.0; });
}

void cPagePreferences::Curseur(QGridLayout* grille, const char* nom, int position, int min, int max,
                               const std::function<int()>& lire, const std::function<void(int)>& ecrire)
{
    auto* curseur = Creer<QSlider>(nom, Qt::Horizontal);
    // A range of -40 to 40 spans 80 and gets a mark every 5; 0 to 10 or 10 to 20 spans 10 and gets
    // one at each step.
    const int graduation = max - min > 10 ? 5 : 1;
    // Set before the signal is connected: a minimum of 10 moves the slider from 0 to 10, which
    // would otherwise be written to the draft.
    curseur->setRange(min, max);
    curseur->setTickInterval(graduation);
    curseur->setPageStep(graduation);
    curseur->setTickPosition(QSlider::TicksBelow);
    curseur->setMinimumWidth(150);
    AuRemplissage([curseur, lire] { curseur->setValue(lire()); });
    connect(curseur, &QSlider::valueChanged, this, [this, ecrire](int cran) {
        ecrire(cran);
        Modifier();
    });
    Rangee(grille, nom, position, curseur);
}

template <class TChoix, class T>
void cPagePreferences::Style(QGridLayout* grille, const char* role, int position, TChoix* choix, T& valeur)
{
    // DefinirValeur() does not emit Change, so filling the chooser writes nothing back.
    AuRemplissage([choix, &valeur] { choix->DefinirValeur(valeur); });
    connect(choix, &cChoixStyle::Change, this, [this, choix, &valeur] {
        valeur = choix->Valeur();
        Modifier();
    });
    Rangee(grille, role, position, choix);
}

void cPagePreferences::Fonte(QGridLayout* grille, const char* role, int position, TMyFont& valeur, bool enCouleur)
{
    Style(grille, role, position, new cChoixFonte(role, Textes, enCouleur), valeur);
    // Lets the samples, not the labels, take the extra width.
    grille->setColumnStretch(1, 1);
}

void cPagePreferences::Couleur(QGridLayout* grille, const char* role, int position, TCouleur& valeur)
{
    Style(grille, role, position, new cChoixCouleur(role), valeur);
}

QPushButton* cPagePreferences::Bouton(const QString& nom, const QString& texte, const std::function<void()>& faire)
{
    auto* bouton = Creer<QPushButton>(nom, texte);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // this one instead of the dialog's default button.
    bouton->setAutoDefault(false);
    connect(bouton, &QPushButton::clicked, this, faire);
    return bouton;
}

QLabel* cPagePreferences::Etiquette(const QString& nom, const QString& texte)
{
    return CreerEtiquette(nom, texte);
}

/// Returns the row's label.
QWidget* cPagePreferences::Rangee(QGridLayout* grille, const QString& nom, int position, QWidget* controle)
{
    QLabel* etiquette = Etiquette(nom + "_Lab", Section[position]);
    // The label is a separate widget, so its text is also given to the control for screen readers.
    controle->setAccessibleName(etiquette->text());
    // Each row adds two items, so a grid holding 4 goes on at row 2. This works only while the
    // grid contains nothing but such rows.
    const int rang = grille->count() / 2;
    grille->addWidget(etiquette, rang, 0);
    grille->addWidget(controle, rang, 1);
    return etiquette;
}

QGridLayout* cPagePreferences::Grille()
{
    auto* grille = new QGridLayout;
    grille->setVerticalSpacing(3);
    grille->setHorizontalSpacing(10);
    return grille;
}

QWidget* cPagePreferences::Groupe(QLayout* contenu, const QString& titre, const char* nom)
{
    // The spaces set the title off from the frame; an empty title stays empty.
    auto* groupe = Creer<QGroupBox>(nom, titre.isEmpty() ? titre : " " + titre + " ");
    // Makes the group box the parent of the controls in the layout. Radio buttons exclude one
    // another among the children of one parent, so those of one choice must share a group.
    groupe->setLayout(contenu);
    return groupe;
}

QBoxLayout* cPagePreferences::Disposer(QLayout* corps, const char* nomAide, TAide aide, const char* nomDefaut,
                                       const std::function<void()>& parDefaut)
{
    sujetAide = aide;
    QToolButton* boutonAide = CreerBoutonAide(this, Textes, aide);
    boutonAide->setObjectName(nomAide);

    auto* pied = new QHBoxLayout;
    // Becomes the page's own layout, so this is to be called once per page. The returned foot
    // already holds Help and Default; callers add their buttons after them.
    auto* ensemble = new QVBoxLayout(this);
    ensemble->addLayout(corps, 1);
    ensemble->addLayout(pied);
    pied->addWidget(boutonAide);
    pied->addWidget(Bouton(nomDefaut, Section[TexteParDefaut], [this, parDefaut] {
        // The draft is reset first, then Charger() shows it and marks the page as modified.
        parDefaut();
        Charger();
    }));
    return pied;
}

void cPagePreferences::Preset(QBoxLayout* pied, const QString& famille, int numero,
                              const std::function<void()>& charger, const std::function<void()>& memoriser)
{
    const QString nom = famille + "User" + QString::number(numero);
    // Presets are numbered from 1: number 1 takes text 58, number 2 takes text 59.
    const QString texte = Section[TextePremierPreset + numero - 1];
    auto* enregistrer = Creer<QToolButton>("Save" + nom);
    enregistrer->setIcon(Icone("Fichier_Enregistrer"));
    enregistrer->setToolTip(InfoBulleLitterale(RemplacerParam1(Textes.Traduire("Pref-Memoriser"), texte)));
    connect(enregistrer, &QToolButton::clicked, this, [this, memoriser] {
        // The dialog answers this signal by filling the empty fields, and does so before emit
        // returns. The preset is then saved without the 0 that an empty field leaves behind.
        emit AvantEnregistrement();
        memoriser();
    });

    auto* paire = new QHBoxLayout;
    paire->setSpacing(1);
    pied->addSpacing(12);
    pied->addLayout(paire);
    paire->addWidget(Bouton(nom, texte, [this, charger] {
        // Copies the preset to the draft; the controls still show the old values until Charger()
        // refreshes them.
        charger();
        Charger();
    }));
    paire->addWidget(enregistrer);
}
