#pragma once

// The screen and print settings that the user chooses in the preferences.

#include "score/model/uLimites.h"

#include <QColor>
#include <QFont>
#include <string>

QColor VersQColor(TCouleur couleur);
TCouleur DepuisQColor(const QColor& couleur);

/// One font setting.
struct TMyFont {
    std::string Name = "Arial";
    int Size = 8; ///< in points
    bool Bold = false;
    bool Italic = false;
    TCouleur Color = 0;

    /// The font for the screen.
    QFont Fonte() const;

    bool operator==(const TMyFont&) const = default;
};

constexpr TCouleur CouleurGrise = 0x808080;
constexpr TCouleur CouleurBlanche = 0xFFFFFF;

enum class TTailleDiagramme { Grand = 1, Moyen, Petit };

/// How the score looks on screen. Distances are in pixels.
struct TParamEcran {
    /// What a user preset holds until something is stored in it.
    static TParamEcran Preset();

    double CoefPImp = 1.5; ///< rhythm proportion: 1 spaces all beats alike, 2 in proportion to their length
    int CoefEspAff = 5;    ///< notes spacing

    TMyFont FontNotes{.Bold = true};
    TMyFont FontAcc{.Bold = true};
    TMyFont FontTxt{.Italic = true};
    TMyFont FontSign{.Size = 12, .Bold = true};
    TMyFont FontNum{.Name = "Small Fonts", .Size = 7, .Color = CouleurRouge};
    TMyFont FontRenv{.Size = 9, .Bold = true, .Italic = true};

    int EspPortees = 102;
    int EspLignes = 10;
    int MargeGaucheLignes = 15;
    int MargeDroiteLignes = 15;
    int EspDiagAc = 20;
    int EspNomAc = 18;
    int EspTexte = 31;

    bool AffDiag = true;
    bool AffChordsName = true;
    bool AffTxt = true;
    bool AffEff = true;
    bool AffRyt = true;
    bool AffNum = true;
    bool AffListChord = true; ///< stored only: the screen does not draw that list

    TCouleur ColDiag = 0;
    TCouleur ColLines = CouleurGrise;
    TCouleur ColRythm = 0;
    TCouleur ColEff = 0;
    TCouleur ColBackG = CouleurBlanche;
    TCouleur ColBadBar = CouleurRouge;
    TCouleur ColSelect = CouleurGrise;

    TTailleDiagramme TypeDiag = TTailleDiagramme::Petit;
    int EpCroches = 2; ///< thickness of the beams

    bool operator==(const TParamEcran&) const = default;
};

/// How the score looks on paper. Distances are in millimetres; the proportions are slider positions.
struct TZoneImpression {
    double CoefPImp = 1.5;

    TMyFont FontTitle_Prt{.Size = 20, .Bold = true};
    TMyFont FontAuteur_Prt{.Size = 10, .Bold = true};
    TMyFont FontComment_Prt{.Size = 10, .Italic = true};
    TMyFont FontNumPage_Prt{.Bold = true, .Italic = true};
    TMyFont FontNotes_Prt{.Size = 9, .Bold = true};
    TMyFont FontAcc_Prt{.Bold = true};
    TMyFont FontTxt_Prt{.Italic = true};
    TMyFont FontSign_Prt{.Size = 12, .Bold = true};
    TMyFont FontAccDiag_Prt{.Size = 7};
    TMyFont FontRenv_Prt{.Size = 9, .Bold = true, .Italic = true};

    double MargeGaucheLignes = 10;
    double MargeDroiteLignes = 10;
    double MargeHautePart = 15;
    double MargeBassePart = 10;

    bool FullPage = true; ///< otherwise, print on the area below
    double Largeur_Prt = 100;
    double Hauteur_Prt = 100;
    bool Center_Prt = true;
    bool TracerCadre_Prt = true;

    int GlobalProportions_Prt = 0;
    int ChordSize_Prt = 0;
    int EspPortees_Prt = 0;
    int CoefEspAff_Prt = 5;
    int EspDiagAc_Prt = 0;
    int EspNomAc_Prt = 0;
    int EspTexte_Prt = 0;
    int Esp_Titre_Auteur_Prt = 0;
    int Esp_Auteur_Tab_Prt = 0;

    bool AffTitre_Prt = true;
    bool AffAuteur_Prt = true;
    bool AffComment_Prt = true;
    bool AffTriplet_Prt = true;
    bool AffNumP_Prt = true;
    bool AffNum_Prt = true;
    bool AffDiag_Prt = true;
    bool AffChordsName_Prt = true;
    bool AffListChord_Prt = true;
    bool AffTxt_Prt = true;
    bool AffEff_Prt = true;
    bool AffRyt_Prt = true;

    bool operator==(const TZoneImpression&) const = default;
};
