#pragma once

// From the parts of a chord's name to its tones and to the name itself.

#include "score/model/uDiagrammeAccord.h"

#include <string_view>
#include <vector>

constexpr int NbClassesHauteur = 12;
constexpr int NbTypesAccord = 15;

/// The places of the degrees in `TDegres` and in `TOmissions`.
enum TDegre { Degre1 = 1, Degre3, Degre5, Degre7, Degre9, Degre11, Degre13 };
constexpr int NumeroDegre(int degre)
{
    return 2 * degre - 1;
}

/// The pitch class of each degree, or `SansDegre` when the chord has no such degree.
using TDegres = TTableau<int, NbDegres>;
constexpr int SansDegre = -1;
using TOmissions = TTableau<bool, NbDegres>;

/// What a chord's name is made of, bass and omissions aside.
struct TFormuleAccord {
    int Fondamentale = AccordPerso;
    TTypeAccord TypeAccord = TTypeAccord::Majeur;
    TExtension Extension = TExtension::Aucune;
    bool Add = false;
    TAlteration AltExtension = TAlteration::Aucune;
    TAlteration AltQuinte = TAlteration::Aucune;
    TAlteration AltNeuf = TAlteration::Aucune;
    TAlteration AltOnze = TAlteration::Aucune;

    static TFormuleAccord De(const TDiagrammeAccord& diagramme);
    void EcrireDans(TDiagrammeAccord& diagramme) const;

    bool operator==(const TFormuleAccord&) const = default;
};

/// Which parts of a formula are open to choice, given the others.
struct TOptionsPermises {
    bool Extension = false;
    bool Add = false;
    bool AltExtension = false;
    bool AltQuinte = false;
    bool AltNeuf = false;
    bool AltOnze = false;
};

struct TNotesAccord {
    TFormuleAccord Formule; ///< without the options that do not go together
    TOptionsPermises Permises;
    TDegres Degres;
};

TNotesAccord CalculerNotesAccord(TFormuleAccord formule);

/// The distinct pitch classes of the degrees that are not left out, from the root up: inversion n has the n-th
/// (from 0) in the bass.
std::vector<int> NotesGardees(const TDegres& degres, const TOmissions& omis);

/// The degree as that type of chord calls it: the "third" of a sus4 is 4, the "seventh" of a sixth chord 6.
int NumeroDegre(int degre, TTypeAccord type);

/// The name of a pitch class or of a MIDI note; empty for a negative one.
std::string_view NomNote(int hauteur, bool diese);

// The texts of a name's parts; empty for `Aucune`. `degre` is the fifth, the ninth or the eleventh.
std::string_view TexteType(TTypeAccord type);
std::string_view TexteExtension(TExtension extension);
std::string_view TexteAlteration(TAlteration alteration);
std::string TexteAlteration(TAlteration alteration, TDegre degre);

/// How names are written.
struct TEcritureNom {
    bool Diese = true;
    bool AlwaysAddBass = false; ///< an inversion is written with its bass too
};

/// The name, such as "Cm7/5-/Gb (no3)". `basseEtrangere`: the bass is none of the chord's kept tones.
std::string ConstruireNomAccord(const TFormuleAccord& formule, int basse, bool basseEtrangere, TEcritureNom ecriture,
                                const TOmissions& omisAffiches = {});
