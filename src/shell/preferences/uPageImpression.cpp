/*
 * Builds the page of print settings on a draft TZoneImpression, with the black blocks option kept
 * in a separate member. Controls hold references to fields of these members, so Default and the
 * presets assign to the draft in place and then have the page filled again. The size and option
 * controls of the print area are enabled only while a selected area is chosen. Enregistrer()
 * writes both members to the configuration.
 */
#include "shell/preferences/uPageImpression.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

namespace {

// Largest shift of a proportion slider either way, so these sliders run from -40 to 40 with 0 in
// the middle.
constexpr int MaxProportion = 40;

} // namespace

cPageImpression::cPageImpression(cConfig& configuration, const cTextes& textes, const cSection& section,
                                 QWidget* apercu)
    : cPagePreferences("Printing", configuration, textes, section), brouillon(configuration.ParamImp),
      blackBlocks(configuration.BlackBlocks)
{
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(CreerZone());
    gauche->addWidget(CreerProportions(), 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(CreerFontes(), 1);
    droite->addWidget(CreerElements());
    auto* corps = new QHBoxLayout;
    corps->addLayout(gauche);
    corps->addLayout(droite, 1);

    // The reset replaces the draft but not blackBlocks, which is why that setting is a member of
    // its own.
    QBoxLayout* pied =
        Disposer(corps, "BT_Aide3", TAide::PreferencesImpression, "PrintDefault", [this] { brouillon = {}; });
    Presets(pied, "Print", brouillon, Configuration.ParamImp_US);
    pied->addStretch();
    pied->addWidget(apercu);
    Afficher();
}

void cPageImpression::Enregistrer()
{
    Configuration.ParamImp = brouillon;
    Configuration.BlackBlocks = blackBlocks;
}

QWidget* cPageImpression::CreerZone()
{
    QGridLayout* marges = Grille();
    Champ(marges, "MargeHautePart_Prt", 63, brouillon.MargeHautePart, 3, 15);
    Champ(marges, "MargeBassePart_Prt", 64, brouillon.MargeBassePart, 3, 10);
    Champ(marges, "MargeGaucheLignes_Prt", 65, brouillon.MargeGaucheLignes, 3, 10);
    Champ(marges, "MargeDroiteLignes_Prt", 66, brouillon.MargeDroiteLignes, 3, 10);

    QGridLayout* taille = Grille();
    taille->setContentsMargins(20, 0, 0, 0);
    // Champ() returns the label and the field, so both can be greyed out together with the rest of
    // the area's controls.
    QList<QWidget*> zone = Champ(taille, "Largeur_Prt", 69, brouillon.Largeur_Prt, 3, 100);
    zone << Champ(taille, "Hauteur_Prt", 70, brouillon.Hauteur_Prt, 3, 100);
    for (QCheckBox* option : {Case("Center_Prt", Section[71], brouillon.Center_Prt),
                              Case("TracerCadre_Prt", Section[72], brouillon.TracerCadre_Prt)}) {
        // Each option takes the next free row, across both columns. The number fields must come
        // first: they find their row by halving the number of items in the grid, which a single
        // item per row would upset.
        taille->addWidget(option, taille->rowCount(), 0, 1, 2);
        zone << option;
    }

    QRadioButton* SelectedArea_Prt = Radio("SelectedArea_Prt", Section[68], brouillon.FullPage, false);
    // The list is captured by value because the function outlives this method. It holds only
    // pointers; the widgets belong to the page.
    const auto MajZoneImpression = [zone](bool choisie) {
        for (QWidget* controle : zone)
            controle->setEnabled(choisie);
    };
    // Sets the state for a full page. If a selected area is stored, Afficher() checks its button,
    // and toggled then enables the controls.
    MajZoneImpression(false);
    connect(SelectedArea_Prt, &QRadioButton::toggled, this, MajZoneImpression);

    auto* choix = new QVBoxLayout;
    choix->setSpacing(3);
    // Both buttons write the same field: this one sets FullPage to true, the other to false.
    choix->addWidget(Radio("FullPage_Prt", Section[67], brouillon.FullPage, true));
    choix->addWidget(SelectedArea_Prt);
    choix->addLayout(taille);
    auto* rangee = new QHBoxLayout;
    rangee->addLayout(marges);
    rangee->addSpacing(14);
    rangee->addLayout(choix);
    return Groupe(rangee);
}

QWidget* cPageImpression::CreerProportions()
{
    QGridLayout* grille = Grille();
    // The value must be passed by reference, because the slider keeps writing to that field of the
    // draft long after this method has returned.
    const auto proportion = [&](const char* nom, int position, int& valeur) {
        Curseur(grille, nom, position, valeur, -MaxProportion, MaxProportion);
    };
    proportion("GlobalProportions_Prt", 73, brouillon.GlobalProportions_Prt);
    proportion("EspPortees_Prt", 74, brouillon.EspPortees_Prt);
    Curseur(grille, "CoefEspAff_Prt", 75, brouillon.CoefEspAff_Prt, 0, 10);
    CurseurRythme(grille, "CoefPAff_Prt", 76, brouillon.CoefPImp);
    proportion("ChordSize_Prt", 77, brouillon.ChordSize_Prt);
    proportion("EspDiagAc_Prt", 78, brouillon.EspDiagAc_Prt);
    proportion("EspNomAc_Prt", 79, brouillon.EspNomAc_Prt);
    proportion("EspTexte_Prt", 80, brouillon.EspTexte_Prt);
    proportion("Esp_Titre_Auteur_Prt", 81, brouillon.Esp_Titre_Auteur_Prt);
    proportion("Esp_Auteur_Tab_Prt", 82, brouillon.Esp_Auteur_Tab_Prt);
    return Groupe(grille);
}

QWidget* cPageImpression::CreerFontes()
{
    // False means the fonts are stored in black and their dialog has its colour box disabled.
    QGridLayout* grille = Grille();
    Fonte(grille, "FontTitle_Prt", 83, brouillon.FontTitle_Prt, false);
    Fonte(grille, "FontAuteur_Prt", 84, brouillon.FontAuteur_Prt, false);
    Fonte(grille, "FontComment_Prt", 85, brouillon.FontComment_Prt, false);
    Fonte(grille, "FontNumPage_Prt", 86, brouillon.FontNumPage_Prt, false);
    Fonte(grille, "FontNotes_Prt", 87, brouillon.FontNotes_Prt, false);
    Fonte(grille, "FontAcc_Prt", 88, brouillon.FontAcc_Prt, false);
    Fonte(grille, "FontAccDiag_Prt", 89, brouillon.FontAccDiag_Prt, false);
    Fonte(grille, "FontTxt_Prt", 90, brouillon.FontTxt_Prt, false);
    Fonte(grille, "FontSign_Prt", 91, brouillon.FontSign_Prt, false);
    Fonte(grille, "FontRenv_Prt", 92, brouillon.FontRenv_Prt, false);
    return Groupe(grille);
}

QWidget* cPageImpression::CreerElements()
{
    // The labels follow one another in the section, from 93 for the first element to 104 for the
    // twelfth. The list below must therefore keep the order of the texts.
    constexpr int PremierTexte = 93;
    constexpr int ParColonne = 6;
    // Pointers to members let one loop tie each box to its field of the draft.
    constexpr std::pair<const char*, bool TZoneImpression::*> Elements[] = {
        {"AffTitre_Prt", &TZoneImpression::AffTitre_Prt},
        {"AffAuteur_Prt", &TZoneImpression::AffAuteur_Prt},
        {"AffComment_Prt", &TZoneImpression::AffComment_Prt},
        {"AffTriplet_Prt", &TZoneImpression::AffTriplet_Prt},
        {"AffNumP_Prt", &TZoneImpression::AffNumP_Prt},
        {"AffNum_Prt", &TZoneImpression::AffNum_Prt},
        {"AffDiag_Prt", &TZoneImpression::AffDiag_Prt},
        {"AffChordsName_Prt", &TZoneImpression::AffChordsName_Prt},
        {"AffListChord_Prt", &TZoneImpression::AffListChord_Prt},
        {"AffTxt_Prt", &TZoneImpression::AffTxt_Prt},
        {"AffEff_Prt", &TZoneImpression::AffEff_Prt},
        {"AffRyt_Prt", &TZoneImpression::AffRyt_Prt},
    };
    QGridLayout* grille = Grille();
    for (int rang = 0; const auto& [nom, reglage] : Elements) {
        // Fills the first column downwards, then the second. AffChordsName_Prt, at index 7, gets
        // text 100 and goes to row 7 % 6 = 1, column 7 / 6 = 1.
        grille->addWidget(Case(nom, Section[PremierTexte + rang], brouillon.*reglage), rang % ParColonne,
                          rang / ParColonne);
        ++rang;
    }
    // Goes in the row below both columns and is tied to the separate member, not to the draft.
    grille->addWidget(Case("BlackBlocks", Section[105], blackBlocks), ParColonne, 0, 1, 2);
    return Groupe(grille);
}
