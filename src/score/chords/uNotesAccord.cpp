/*
 * Corrects a chord formula, turns it into pitch classes and writes its name. `CalculerNotesAccord`
 * first lets `Corriger` drop the options that do not go together, then has `Intervalles` lay out
 * semitones by degree, and lastly moves them to the root. The naming functions work from a formula
 * as it is given and correct nothing, so a formula that may hold clashing options has to go
 * through the calculation first.
 */
#include "score/chords/uNotesAccord.h"

#include <algorithm>

namespace {

using enum TTypeAccord;

/// Semitones above the root.
struct TType {
    std::string_view Texte;
    int Tierce;
    int Quinte;
    int Septieme = SansDegre;
};

// Indexed by the value of `TTypeAccord`, so the rows must stay in the order of that enumeration.
// An entry left out is `SansDegre`: "M" has no seventh, and "5" no third.
constexpr TType Types[NbTypesAccord] = {
    {"M", 4, 7},         {"7", 4, 7, 10},     {"7M", 4, 7, 11}, {"6", 4, 7, 9}, {"m", 3, 7},
    {"m7", 3, 7, 10},    {"m7M", 3, 7, 11},   {"m6", 3, 7, 9},  {"sus2", 2, 7}, {"sus4", 5, 7},
    {"7sus2", 2, 7, 10}, {"7sus4", 5, 7, 10}, {"dim", 3, 6, 9}, {"aug", 4, 8},  {"5", SansDegre, 7},
};

constexpr int SeptiemeMineure = 10;
// Degrees above the seventh are brought down within the octave: a ninth is 14 semitones up, hence
// 2 here.
constexpr int Neuvieme = 2;
constexpr int Onzieme = 5;
constexpr int Treizieme = 9;

constexpr std::string_view NomsDiese[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::string_view NomsBemol[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

bool Parmi(TTypeAccord type, std::initializer_list<TTypeAccord> types)
{
    return std::ranges::find(types, type) != types.end();
}

int DemiTons(TAlteration alteration)
{
    return alteration == TAlteration::Bemol ? -1 : alteration == TAlteration::Diese ? 1 : 0;
}

template <class T>
void GarderSi(bool permis, T& option)
{
    if (!permis)
        option = T{};
}

// Changes the formula in place and reports which options remain open. The order counts: the
// extension is settled first because `Add` depends on it, and both are settled before the
// alterations that depend on them.
TOptionsPermises Corriger(TFormuleAccord& formule)
{
    const TTypeAccord type = formule.TypeAccord;
    TOptionsPermises permises;

    permises.Extension = !Parmi(type, {Diminue, Augmente, Quinte});
    GarderSi(permises.Extension, formule.Extension);
    const TExtension extension = formule.Extension;
    const bool etendu = extension != TExtension::Aucune;

    // A ninth added to a seventh chord is a plain ninth chord; a sixth or suspended chord can only be added to.
    const bool avecSeptieme = Parmi(type, {Sept, SeptMajeur, MineurSept, MineurSeptMajeur});
    permises.Add = etendu && (!avecSeptieme || extension != TExtension::Neuf);
    GarderSi(permises.Add, formule.Add);
    if (etendu && Parmi(type, {Six, MineurSix, Sus2, Sus4, SeptSus2, SeptSus4}))
        formule.Add = true;

    // A ninth or an eleventh has its own alteration only when it is stacked under a higher extension.
    permises.AltExtension = etendu;
    permises.AltQuinte = !Parmi(type, {Diminue, Augmente});
    // These comparisons need `TExtension` to grow from none through 9 and 11 to 13. With a stacked
    // 11, the ninth can be altered here, but the eleventh only through `AltExtension`.
    permises.AltNeuf = extension > TExtension::Neuf && !formule.Add;
    permises.AltOnze = extension > TExtension::Onze && !formule.Add;
    GarderSi(permises.AltExtension, formule.AltExtension);
    GarderSi(permises.AltQuinte, formule.AltQuinte);
    GarderSi(permises.AltNeuf, formule.AltNeuf);
    GarderSi(permises.AltOnze, formule.AltOnze);
    return permises;
}

TDegres Intervalles(const TFormuleAccord& formule)
{
    const TType& type = Types[static_cast<int>(formule.TypeAccord)];
    TDegres degres{
        {0, type.Tierce, type.Quinte + DemiTons(formule.AltQuinte), type.Septieme, SansDegre, SansDegre, SansDegre}};
    if (formule.Extension == TExtension::Aucune)
        return degres;

    const TDegres empiles{{0, 0, 0, SeptiemeMineure, Neuvieme + DemiTons(formule.AltNeuf),
                           Onzieme + DemiTons(formule.AltOnze), Treizieme}};
    // The extension's value is its distance from the seventh: a 9 is 1, which leads to `Degre9`.
    const int sommet = Degre7 + static_cast<int>(formule.Extension);
    degres[sommet] = empiles[sommet] + DemiTons(formule.AltExtension);
    // A stacked extension brings the degrees under it, but those that the type already gives are
    // kept. "m" with a stacked 11 gains 10 and 2 under its 5, for 0, 3, 7, 10, 2, 5; "7M" with a
    // 13 keeps its seventh at 11. With `Add`, only the extension itself joins the type's own
    // tones.
    if (!formule.Add)
        for (int degre = Degre7; degre < sommet; ++degre)
            if (degres[degre] == SansDegre)
                degres[degre] = empiles[degre];
    return degres;
}

} // namespace

TFormuleAccord TFormuleAccord::De(const TDiagrammeAccord& d)
{
    return {d.Fondamentale, d.TypeAccord, d.Extension, d.Add, d.AltExtension, d.AltQuinte, d.AltNeuf, d.AltOnze};
}

void TFormuleAccord::EcrireDans(TDiagrammeAccord& diagramme) const
{
    diagramme.Fondamentale = Fondamentale;
    diagramme.TypeAccord = TypeAccord;
    diagramme.Extension = Extension;
    diagramme.Add = Add;
    diagramme.AltExtension = AltExtension;
    diagramme.AltQuinte = AltQuinte;
    diagramme.AltNeuf = AltNeuf;
    diagramme.AltOnze = AltOnze;
}

TNotesAccord CalculerNotesAccord(TFormuleAccord formule)
{
    TNotesAccord notes;
    // A user chord has no root to count from: it gets no degrees, a default formula and no open
    // options.
    if (formule.Fondamentale == AccordPerso) {
        notes.Degres.Valeurs.fill(SansDegre);
        return notes;
    }
    notes.Permises = Corriger(formule);
    notes.Formule = formule;
    notes.Degres = Intervalles(formule);
    // A minor chord on A (9) has 0, 3 and 7, which become 9, 0 and 4: A, C and E. Missing degrees
    // are skipped, or -1 would turn into a real pitch class.
    for (int& degre : notes.Degres)
        if (degre != SansDegre)
            degre = (formule.Fondamentale + degre) % NbClassesHauteur;
    return notes;
}

std::vector<int> NotesGardees(const TDegres& degres, const TOmissions& omis)
{
    std::vector<int> notes;
    // A sus4 with an added 11 has the same tone twice, and it is listed once. An omitted degree is
    // passed over before the duplicate test, so leaving out the "third" of that chord still keeps
    // the tone through its eleventh.
    for (int degre = Degre1; degre <= Degre13; ++degre)
        if (!omis[degre] && degres[degre] != SansDegre && std::ranges::count(notes, degres[degre]) == 0)
            notes.push_back(degres[degre]);
    return notes;
}

int NumeroDegre(int degre, TTypeAccord type)
{
    if (degre == Degre3 && Parmi(type, {Sus2, SeptSus2}))
        return 2;
    if (degre == Degre3 && Parmi(type, {Sus4, SeptSus4}))
        return 4;
    if (degre == Degre7 && Parmi(type, {Six, MineurSix}))
        return 6;
    return NumeroDegre(degre);
}

std::string_view NomNote(int hauteur, bool diese)
{
    if (hauteur < 0)
        return {};
    // MIDI note 61 gives class 1, thus "C#" or "Db".
    const int classe = hauteur % NbClassesHauteur;
    return diese ? NomsDiese[classe] : NomsBemol[classe];
}

std::string_view TexteType(TTypeAccord type)
{
    return Types[static_cast<int>(type)].Texte;
}

std::string_view TexteExtension(TExtension extension)
{
    constexpr std::string_view Textes[] = {"", "9", "11", "13"};
    return Textes[static_cast<int>(extension)];
}

std::string_view TexteAlteration(TAlteration alteration)
{
    constexpr std::string_view Textes[] = {"", "-", "+"};
    return Textes[static_cast<int>(alteration)];
}

std::string TexteAlteration(TAlteration alteration, TDegre degre)
{
    if (alteration == TAlteration::Aucune)
        return {};
    return std::string("/").append(std::to_string(NumeroDegre(degre))).append(TexteAlteration(alteration));
}

// The parts are joined in a fixed order: root, type, "add", extension, alterations, bass,
// omissions. A major type is not written, so a major chord on C with a stacked 9 is "C9".
std::string ConstruireNomAccord(const TFormuleAccord& formule, int basse, bool basseEtrangere, TEcritureNom ecriture,
                                const TOmissions& omisAffiches)
{
    std::string nom;
    if (formule.Fondamentale != AccordPerso) {
        nom += NomNote(formule.Fondamentale, ecriture.Diese);
        if (formule.TypeAccord != Majeur)
            nom += TexteType(formule.TypeAccord);
        if (formule.Add)
            nom += "add";
        nom += TexteExtension(formule.Extension);
        nom += TexteAlteration(formule.AltExtension);
        nom += TexteAlteration(formule.AltQuinte, Degre5);
        nom += TexteAlteration(formule.AltNeuf, Degre9);
        nom += TexteAlteration(formule.AltOnze, Degre11);
    }
    // A foreign bass is written whatever the setting; a chord tone in the bass needs
    // `AlwaysAddBass`, and the root is not repeated after its own chord.
    if (basse != SansBasse && (basseEtrangere || (ecriture.AlwaysAddBass && basse != formule.Fondamentale)))
        nom.append("/").append(NomNote(basse, ecriture.Diese));

    std::string omissions;
    // Omissions share one pair of brackets with nothing between them: no third and no fifth give
    // "(no3no5)".
    for (int degre = Degre1; degre <= Degre13; ++degre)
        if (omisAffiches[degre])
            omissions.append("no").append(std::to_string(NumeroDegre(degre)));
    return omissions.empty() ? nom : nom + " (" + omissions + ")";
}
