/*
 * Builds the page of screen settings from groups of controls that are tied to the fields of a
 * draft TParamEcran. Creating a control only registers how to fill it and how to write it back;
 * Afficher() at the end of the constructor puts the values in. Default and the presets replace the
 * draft's contents in place, which keeps the references held by the controls valid, and then fill
 * the page again. The draft reaches the configuration through Enregistrer().
 */
#include "shell/preferences/uPageAffichage.h"

#include "display/screen/uDessinDiagramme.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace {

// Size of the image on each diagram size button, used for both the drawing and the icon.
constexpr QSize TailleVignette(46, 50);

/// A C major chord in that size.
QIcon Vignette(TTailleDiagramme taille, const QColor& encre)
{
    QPixmap image(TailleVignette);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    const int cote = CoteDiagramme(taille);
    // The frets run from the highest string to the lowest, which is muted. The diagram is centred,
    // then moved down 4 pixels: a side of 30 would put it at x = (46 - 30) / 2 = 8 and y = (50 -
    // 30) / 2 + 4 = 14.
    DessinerDiagramme(peintre, {.Frettes = {{0, 1, 0, 2, 3, CordeMuette}}}, taille,
                      {(TailleVignette.width() - cote) / 2, (TailleVignette.height() - cote) / 2 + 4}, false, encre);
    // The painter must let go of the pixmap before the return turns it into an icon; its
    // destructor would run too late.
    peintre.end();
    return image;
}

} // namespace

cPageAffichage::cPageAffichage(cConfig& configuration, const cTextes& textes, const cSection& section, QWidget* voir)
    : cPagePreferences("Display", configuration, textes, section), brouillon(configuration.ParamEcran)
{
    auto* corps = new QGridLayout;
    corps->addWidget(CreerDistances(), 0, 0);
    corps->addWidget(CreerFontes(), 0, 1, 1, 2);
    corps->addWidget(CreerCouleurs(), 1, 0);
    corps->addWidget(CreerElements(), 1, 1);
    corps->addWidget(CreerProportions(), 1, 2);
    corps->setColumnStretch(2, 1);

    QBoxLayout* pied =
        Disposer(corps, "BT_Aide2", TAide::PreferencesAffichage, "DisplayDefault", [this] { brouillon = {}; });
    // The draft is what a preset loads into or saves from. The presets themselves live in the
    // configuration, so saving one does not wait for OK.
    Presets(pied, "Display", brouillon, Configuration.ParamEcran_US);
    pied->addStretch();
    pied->addWidget(voir);
    // Comes last, since it fills only the controls registered so far.
    Afficher();
}

QWidget* cPageAffichage::CreerDistances()
{
    // The last two numbers of each field are the most digits it takes and the value it gets when
    // left empty: EspPortees accepts 3 digits and falls back to 102.
    QGridLayout* grille = Grille();
    Champ(grille, "MargeGaucheLignes", 27, brouillon.MargeGaucheLignes, 3, 25);
    Champ(grille, "MargeDroiteLignes", 28, brouillon.MargeDroiteLignes, 3, 25);
    Champ(grille, "EspLignes", 29, brouillon.EspLignes, 2, 10);
    Champ(grille, "EspPortees", 30, brouillon.EspPortees, 3, 102);
    Champ(grille, "EspDiagAc", 31, brouillon.EspDiagAc, 3, 20);
    Champ(grille, "EspNomAc", 32, brouillon.EspNomAc, 3, 18);
    Champ(grille, "EspTexte", 33, brouillon.EspTexte, 3, 31);
    Champ(grille, "EpCroches", 34, brouillon.EpCroches, 1, 3);
    return Groupe(grille);
}

QWidget* cPageAffichage::CreerFontes()
{
    // True lets the user choose a colour with the font; the printing page passes false.
    QGridLayout* grille = Grille();
    Fonte(grille, "FontNotes", 35, brouillon.FontNotes, true);
    Fonte(grille, "FontAcc", 36, brouillon.FontAcc, true);
    Fonte(grille, "FontTxt", 37, brouillon.FontTxt, true);
    Fonte(grille, "FontSign", 38, brouillon.FontSign, true);
    Fonte(grille, "FontNum", 39, brouillon.FontNum, true);
    Fonte(grille, "FontRenv", 40, brouillon.FontRenv, true);
    return Groupe(grille);
}

QWidget* cPageAffichage::CreerCouleurs()
{
    QGridLayout* grille = Grille();
    Couleur(grille, "ColDiag", 42, brouillon.ColDiag);
    Couleur(grille, "ColLines", 43, brouillon.ColLines);
    Couleur(grille, "ColRythm", 44, brouillon.ColRythm);
    Couleur(grille, "ColEff", 45, brouillon.ColEff);
    Couleur(grille, "ColBackG", 46, brouillon.ColBackG);
    Couleur(grille, "ColBadBar", 47, brouillon.ColBadBar);
    Couleur(grille, "ColSelect", 48, brouillon.ColSelect);
    return Groupe(grille);
}

QWidget* cPageAffichage::CreerElements()
{
    // The text numbers skip 51, so they cannot be computed from the position in the column.
    auto* colonne = new QVBoxLayout;
    colonne->addWidget(Case("AffDiag", Section[49], brouillon.AffDiag));
    colonne->addWidget(Case("AffChordsName", Section[50], brouillon.AffChordsName));
    colonne->addWidget(Case("AffTxt", Section[52], brouillon.AffTxt));
    colonne->addWidget(Case("AffEff", Section[53], brouillon.AffEff));
    colonne->addWidget(Case("AffRyt", Section[54], brouillon.AffRyt));
    colonne->addWidget(Case("AffNum", Section[55], brouillon.AffNum));
    return Groupe(colonne);
}

QWidget* cPageAffichage::CreerProportions()
{
    QGridLayout* curseurs = Grille();
    curseurs->setVerticalSpacing(14);
    Curseur(curseurs, "CoefEspAff", 56, brouillon.CoefEspAff, 0, 10);
    CurseurRythme(curseurs, "CoefPAff", 57, brouillon.CoefPImp);

    auto* tailles = new QHBoxLayout;
    using enum TTailleDiagramme;
    // These buttons all write TypeDiag, each with its own size. They have no text: the icon shows
    // the size, drawn in the window's text colour so that it follows the palette.
    for (const auto& [nom, taille] : {std::pair{"TypeDiag1", Grand}, {"TypeDiag2", Moyen}, {"TypeDiag3", Petit}}) {
        QRadioButton* bouton = Radio(nom, {}, brouillon.TypeDiag, taille);
        bouton->setIcon(Vignette(taille, palette().windowText().color()));
        bouton->setIconSize(TailleVignette);
        tailles->addWidget(bouton);
    }

    auto* colonne = new QVBoxLayout;
    colonne->addLayout(curseurs);
    colonne->addStretch();
    colonne->addWidget(Etiquette("DiagSize_Lab", Section[41]));
    colonne->addLayout(tailles);
    return Groupe(colonne);
}
