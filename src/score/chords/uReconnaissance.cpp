/*
 * Names a set of sounding strings in as many ways as it can, simplest first. `ReconnaitreAccord`
 * reduces the strings to pitch classes, and `AjouterNoms` tries each as the root, first with the
 * bass as a chord tone and then with it set apart. For a given root, `Analyser` explains the
 * intervals as degrees, `Decrire` turns them into a formula with its omissions, and
 * `ComplexiteNom` gives the weight used for sorting.
 */
#include "score/chords/uReconnaissance.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <utility>

namespace {

using enum TTypeAccord;

/// Semitones above the root, 1 to 11.
using TIntervalles = std::set<int>;

// The order of both enumerations follows the lists given to `Prendre` in `Analyser`, whose rank is
// cast to them; 0 means that nothing was found.
enum class TTierce { Aucune, Majeure, Mineure, Quarte, Seconde };
enum class TSeptieme { Aucune, Mineure, Majeure, Sixte };

/// Takes the first of `choix` that is there out of the set, and gives its rank from 1; 0 when there is none.
int Prendre(TIntervalles& intervalles, std::initializer_list<int> choix)
{
    int rang = 0;
    for (const int intervalle : choix) {
        ++rang;
        if (intervalles.erase(intervalle) > 0)
            return rang;
    }
    return 0;
}

/// A degree that is there as it should be, a semitone lower or a semitone higher.
std::optional<TAlteration> PrendreDegre(TIntervalles& intervalles, int naturel)
{
    // Rank 1 is the natural degree, 2 the lowered one and 3 the raised one, which less 1 match the
    // values of `TAlteration`. For a fifth, with 7 missing and 6 there, the rank is 2 and the
    // result `Bemol`. The natural degree wins when several are there.
    const int rang = Prendre(intervalles, {naturel, naturel - 1, naturel + 1});
    return rang > 0 ? std::optional(static_cast<TAlteration>(rang - 1)) : std::nullopt;
}

/// The intervals, each explained as a degree.
struct TAnalyse {
    TTierce Tierce{};
    TSeptieme Septieme{};
    std::optional<TAlteration> Quinte, Neuf, Onze, Treize;

    bool Suspendu() const { return Tierce > TTierce::Mineure; }

    TExtension Extension() const
    {
        return Treize ? TExtension::Treize : Onze ? TExtension::Onze : Neuf ? TExtension::Neuf : TExtension::Aucune;
    }

    /// The extension does not stand on the degrees under it.
    bool Add() const
    {
        switch (Extension()) {
        // A thirteenth needs a ninth or an eleventh under it to count as stacked; a missing
        // seventh does not make it an added one. Over a suspended chord, any extension is an added
        // one.
        case TExtension::Treize: return Suspendu() || (!Neuf && !Onze);
        case TExtension::Onze: return Suspendu() || !Neuf;
        case TExtension::Neuf: return Suspendu() || Septieme == TSeptieme::Aucune || Septieme == TSeptieme::Sixte;
        case TExtension::Aucune: break;
        }
        return false;
    }

    bool Empile() const { return Extension() != TExtension::Aucune && !Add(); }

    TTypeAccord Type() const
    {
        if (Tierce == TTierce::Seconde)
            return Septieme == TSeptieme::Mineure ? SeptSus2 : Sus2;
        if (Tierce == TTierce::Quarte)
            return Septieme == TSeptieme::Mineure ? SeptSus4 : Sus4;

        constexpr TTypeAccord Majeurs[] = {Majeur, Sept, SeptMajeur, Six};
        constexpr TTypeAccord Mineurs[] = {Mineur, MineurSept, MineurSeptMajeur, MineurSix};
        // "C9" says that the minor seventh is there.
        const TSeptieme ecrite = Empile() && Septieme == TSeptieme::Mineure ? TSeptieme::Aucune : Septieme;
        return (Tierce == TTierce::Mineure ? Mineurs : Majeurs)[static_cast<int>(ecrite)];
    }
};

/// None when an interval stays unexplained, or when no name could say what was found.
std::optional<TAnalyse> Analyser(TIntervalles reste)
{
    // A root with no other tone has no name, so a single note is not recognised as a chord.
    if (reste.empty())
        return std::nullopt;
    TAnalyse analyse;
    // Each degree removes its interval from the set, so the order decides who gets a shared one.
    // With 3, 4, 7 and 10, the third takes 4, the fifth 7 and the seventh 10; the 3 is left to
    // become a raised ninth, and on C the name is "C9+".
    analyse.Tierce = static_cast<TTierce>(Prendre(reste, {4, 3, 5, 2}));
    analyse.Quinte = PrendreDegre(reste, 7);
    // In a suspended chord only 10 counts as a seventh; a 9 is left for the thirteenth.
    analyse.Septieme = static_cast<TSeptieme>(analyse.Suspendu() ? Prendre(reste, {10}) : Prendre(reste, {10, 11, 9}));
    analyse.Neuf = PrendreDegre(reste, 2);
    analyse.Onze = PrendreDegre(reste, 5);
    analyse.Treize = PrendreDegre(reste, 9);

    const int nbExtensions = analyse.Neuf.has_value() + analyse.Onze.has_value() + analyse.Treize.has_value();
    // A name can hold one added extension at most, and a sixth cannot stand under a stacked one.
    if (!reste.empty() || (analyse.Add() && nbExtensions > 1) ||
        (analyse.Empile() && analyse.Septieme == TSeptieme::Sixte))
        return std::nullopt;
    return analyse;
}

TNomReconnu Decrire(const TAnalyse& analyse, int fondamentale)
{
    constexpr TAlteration Naturel = TAlteration::Aucune;
    const TExtension extension = analyse.Extension();
    TNomReconnu nom;
    nom.Formule = {
        .Fondamentale = fondamentale,
        .TypeAccord = analyse.Type(),
        .Extension = extension,
        .Add = analyse.Add(),
        .AltExtension = analyse.Treize.value_or(analyse.Onze.value_or(analyse.Neuf.value_or(Naturel))),
        .AltQuinte = analyse.Quinte.value_or(Naturel),
        .AltNeuf = extension > TExtension::Neuf ? analyse.Neuf.value_or(Naturel) : Naturel,
        .AltOnze = extension > TExtension::Onze ? analyse.Onze.value_or(Naturel) : Naturel,
    };
    nom.Absent = {{false, analyse.Tierce == TTierce::Aucune, !analyse.Quinte, analyse.Septieme == TSeptieme::Aucune,
                   !analyse.Neuf, !analyse.Onze, !analyse.Treize}};
    // A plain or "add" name promises tones up to the fifth, and a stacked one up to its extension.
    // On C, the intervals 4, 10 and 2 give "C9 (no5)", whereas a plain triad is not marked for its
    // lack of a seventh.
    const int dernierAttendu = analyse.Empile() ? Degre7 + static_cast<int>(extension) : Degre5;
    for (int degre = Degre1; degre <= dernierAttendu; ++degre)
        nom.OmisAffiche[degre] = nom.Absent[degre];
    return nom;
}

/// Three shapes have a name of their own.
std::optional<TTypeAccord> TypeParticulier(const TIntervalles& intervalles, bool fondamentaleALaBasse)
{
    // The general analysis would read this one as a minor sixth chord with a lowered fifth.
    if (intervalles == TIntervalles{3, 6, 9})
        return Diminue;
    if (intervalles == TIntervalles{4, 8})
        return Augmente;
    // With the fifth in the bass, this stays a major chord without its third.
    if (intervalles == TIntervalles{7} && fondamentaleALaBasse)
        return Quinte;
    return std::nullopt;
}

int ComplexiteNom(const TNomReconnu& nom)
{
    const TFormuleAccord& formule = nom.Formule;
    const auto si = [](bool present, int poids) { return present ? poids : 0; };
    const auto altere = [](TAlteration alteration) { return alteration != TAlteration::Aucune; };

    const bool symetrique = formule.TypeAccord == Diminue || formule.TypeAccord == Augmente;
    // "dim" and "aug" weigh 1 despite their three letters. Elsewhere the length of the text
    // counts: "m7" with a lowered fifth weighs 2 + 3 = 5, and each omission shown adds 4.
    const int longueurType = symetrique ? 1 : static_cast<int>(TexteType(formule.TypeAccord).size());
    return si(formule.TypeAccord != Majeur, longueurType) + si(formule.Extension != TExtension::Aucune, 2) +
           si(altere(formule.AltExtension), 1) + si(altere(formule.AltQuinte), 3) + si(altere(formule.AltNeuf), 3) +
           si(altere(formule.AltOnze), 3) + si(formule.Add, 2) +
           4 * static_cast<int>(std::ranges::count(nom.OmisAffiche, true));
}

/// `classes` runs from the lowest string up.
void AjouterNoms(std::vector<TNomReconnu>& noms, std::span<const int> classes, bool basseAPart, TEcritureNom ecriture)
{
    // `classes` must not be empty, which the caller checks. When a lone bass is set apart, `notes`
    // is empty and no name is added.
    const int basse = classes.front();
    const std::span<const int> notes = classes.subspan(basseAPart ? 1 : 0);
    for (const int fondamentale : notes) {
        TIntervalles intervalles;
        for (const int note : notes)
            if (note != fondamentale)
                intervalles.insert((note - fondamentale + NbClassesHauteur) % NbClassesHauteur);
        const auto analyse = Analyser(intervalles);
        if (!analyse)
            continue;

        TNomReconnu nom = Decrire(*analyse, fondamentale);
        if (const auto type = TypeParticulier(intervalles, fondamentale == basse); type && !basseAPart) {
            nom.Formule = {.Fondamentale = fondamentale, .TypeAccord = *type};
            nom.OmisAffiche = {};
        }
        // Compared after the special types are applied, so it is the final formula that counts. It
        // drops the repeats that come from a root sounding on several strings, and those that the
        // second pass finds again.
        if (std::ranges::count(noms, nom.Formule, &TNomReconnu::Formule) > 0)
            continue;
        nom.Basse = basse;
        // The name and the weight both read `Formule` and `OmisAffiche`, so these must be final by
        // now.
        nom.Nom = ConstruireNomAccord(nom.Formule, basse, basseAPart, ecriture, nom.OmisAffiche);
        nom.Complexite = ComplexiteNom(nom);
        noms.push_back(std::move(nom));
    }
}

} // namespace

std::vector<TNomReconnu> ReconnaitreAccord(const THauteursDiagramme& hauteurs, TEcritureNom ecriture)
{
    std::vector<int> classes;
    // From the lowest string up, so that the first entry is the bass.
    for (int corde = NbCordesDiagramme; corde >= 1; --corde)
        if (hauteurs[corde] != CordeMuette)
            classes.push_back(hauteurs[corde] % NbClassesHauteur);
    if (classes.empty())
        return {};

    std::vector<TNomReconnu> noms;
    // This pass goes first so that a formula found both ways keeps the name without a foreign
    // bass.
    AjouterNoms(noms, classes, false, ecriture);
    AjouterNoms(noms, classes, true, ecriture);
    // At equal weight the shorter name comes first; after that, the stable sort keeps the order of
    // discovery.
    std::ranges::stable_sort(noms, {},
                             [](const TNomReconnu& nom) { return std::pair(nom.Complexite, nom.Nom.size()); });
    return noms;
}
