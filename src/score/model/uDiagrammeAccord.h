#pragma once

#include "score/model/uConteneurs.h"

#include <string>

constexpr int NbCordesDiagramme = 6;
constexpr int NbCasesDiagramme = 5; ///< frets shown, from `CaseBase` on
constexpr int MaxCaseBase = 20;
constexpr int MaxBarres = 2;
constexpr int NbDegres = 7; ///< 1, 3, 5, 7, 9, 11 and 13

/// In `Frettes`: the string is not played.
constexpr int CordeMuette = -1;
/// In `Fondamentale`: a free fingering with a typed name.
constexpr int AccordPerso = 12;
constexpr int SansBasse = -1;

enum class TTypeAccord {
    Majeur,
    Sept,
    SeptMajeur,
    Six,
    Mineur,
    MineurSept,
    MineurSeptMajeur,
    MineurSix,
    Sus2,
    Sus4,
    SeptSus2,
    SeptSus4,
    Diminue,
    Augmente,
    Quinte,
};
enum class TExtension { Aucune, Neuf, Onze, Treize };
enum class TAlteration { Aucune, Bemol, Diese };

/// The absolute fret of each string, string 1 the highest: 0 open, or `CordeMuette`.
using TFrettesDiagramme = TTableau<int, NbCordesDiagramme>;

/// A chord diagram with the parts of its name. The defaults are a user chord with no name and no fingering.
struct TDiagrammeAccord {
    bool Diese = true;              ///< spelled with sharps, not flats
    int Fondamentale = AccordPerso; ///< pitch class, 0 = C
    TTypeAccord TypeAccord = TTypeAccord::Majeur;
    TExtension Extension = TExtension::Aucune;
    int Basse = 0; ///< pitch class, or `SansBasse`
    TAlteration AltExtension = TAlteration::Aucune;
    bool Add = false;
    std::string Nom;
    TAlteration AltQuinte = TAlteration::Aucune;
    TAlteration AltNeuf = TAlteration::Aucune;
    TAlteration AltOnze = TAlteration::Aucune;
    int CaseBase = 1;
    TFrettesDiagramme Frettes{{CordeMuette, CordeMuette, CordeMuette, CordeMuette, CordeMuette, CordeMuette}};
    int NbBarres = 0;
    TTableau<int, MaxBarres> BarreCase;
    TTableau<int, MaxBarres> BarreDebut;
    TTableau<int, MaxBarres> BarreFin;
    TTableau<bool, NbDegres> Omis{{true, true, true, true, true, true, true}};

    bool EstPerso() const { return Fondamentale == AccordPerso; }
    bool ADesFrettes() const;

    /// Sets the barres from the frets and the base fret.
    void CalculerBarres();

    /// Brings every field into its range. The readers of files and settings call it, so nobody else need check.
    void Assainir();

    bool operator==(const TDiagrammeAccord&) const = default;
};
