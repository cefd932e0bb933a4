/*
 * Assigns the notes of a beat to strings by a depth-first search that prunes hopeless branches.
 * The terms of each note on each string are worked out once; the search then adds them up note by
 * note and turns the sum into a cost only when every note has been dealt with. A matching done
 * beforehand tells how many notes can be placed, so branches that place fewer are dropped early.
 * Harm is compared before cost, and the first of equal assignments stays, so the order of the
 * loops is part of the result.
 */
#include "score/edit/uPlacementAccord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int PlusHauteFrette = MaxFrette + DebutCordeCourte;

// What the hand pays, for each fret.
constexpr double PoidsAnticipation = 4;
constexpr double PoidsPosition = 0.35;
constexpr double PoidsHorsManche = 1000;
// Indexed by how far back the beat is. The third has weight 0 but still counts in NbTrajets, so
// its fretted notes lower the average.
constexpr double PoidsPrecedents[] = {7, 3, 0};
constexpr double PoidsCordeAVide = 0.7;

/// Costs this close are equal: they only differ by the order of their additions.
constexpr double Tolerance = 1e-7;

/// A stretch of the hand soon becomes impossible.
double CoutEcart(int nbFrettes)
{
    // Computed once, as the search asks for it at each node. The cost is n to the power n/2: 1 for
    // one fret, 2 for two, 16 for four, 216 for six. Entry 0 stays 0.
    static const auto couts = [] {
        std::array<double, PlusHauteFrette + 1> table{};
        for (std::size_t ecart = 1; ecart < table.size(); ++ecart)
            table[ecart] = std::pow(ecart, 0.5 * static_cast<double>(ecart));
        return table;
    }();
    return couts[static_cast<std::size_t>(nbFrettes)];
}

/// The terms of the cost, for one note on one string or summed over several notes.
struct TTermes {
    int NbNotes = 0;
    int Dommage = 0;
    // Starts above any fret, so that the minimum works; with open strings only, Haute - Basse is
    // negative and counts as no stretch.
    int Basse = PlusHauteFrette + 1; ///< open strings aside
    int Haute = 0;
    int Anticipation = 0;
    int HorsManche = 0;
    double Trajet = 0;
    int NbTrajets = 0;

    TTermes operator+(const TTermes& autre) const
    {
        return {NbNotes + autre.NbNotes,      Dommage + autre.Dommage,           std::min(Basse, autre.Basse),
                std::max(Haute, autre.Haute), Anticipation + autre.Anticipation, HorsManche + autre.HorsManche,
                Trajet + autre.Trajet,        NbTrajets + autre.NbTrajets};
    }

    /// The share of the cost that no further note can lower.
    double CoutAcquis() const { return CoutEcart(std::max(0, Haute - Basse)) + PoidsHorsManche * HorsManche; }

    // Needs at least one placed note, as it divides by NbNotes. Frets 2 and 4 with nothing around
    // them cost 2 for the stretch and 0.35 * 6 / 2 = 1.05 for the position, 3.05 in all.
    double CoutPlacement() const
    {
        return CoutAcquis() + PoidsAnticipation * Anticipation / NbNotes +
               (Haute > 0 ? PoidsPosition * (Basse + Haute) / 2 : 0) + (NbTrajets > 0 ? Trajet / NbTrajets : 0);
    }
};

TTermes TermesDe(const TReglagesPiste& piste, const TNoteAPlacer& note, int corde, const TVoisinage& voisinage)
{
    // The harm counts even if the note cannot be played here, because the search still takes the
    // string.
    TTermes termes{.Dommage = voisinage.CordesFixes[corde]};
    const auto frette = corde <= piste.NbCordes ? piste.Frette(corde, note.Hauteur) : std::nullopt;
    if (!frette)
        return termes;

    termes.NbNotes = 1;
    if (note.HauteurAppogiature && !piste.Frette(corde, *note.HauteurAppogiature))
        termes.Dommage += SonEcourte;
    // An open string needs no finger, so it adds nothing to the stretch or the position.
    if (*frette > 0)
        termes.Basse = termes.Haute = *frette;
    termes.Anticipation = std::abs(*frette - voisinage.FretteSuivante.value_or(*frette));
    termes.HorsManche = std::max(0, *frette - piste.NbFrettes);
    for (std::size_t recul = 0; recul < voisinage.Precedents.size(); ++recul) {
        for (const int avant : voisinage.Precedents[recul]) {
            const bool deuxDoigts = *frette > 0 && avant > 0;
            // A move between two fretted notes weighs double in the average. From fret 3 in the
            // nearest beat to fret 5, it adds 7 * 2 = 14 for a count of 2, hence 7 if it is alone.
            termes.Trajet += (deuxDoigts ? PoidsPrecedents[recul] : PoidsCordeAVide) * std::abs(*frette - avant);
            termes.NbTrajets += deuxDoigts ? 2 : 1;
        }
    }
    return termes;
}

/// Goes through the assignments in order, and leaves a branch as soon as it cannot beat the best so far.
class cRecherche {
public:
    cRecherche(const TReglagesPiste& piste, std::span<const TNoteAPlacer> notes, const TVoisinage& voisinage)
        : voisinage(voisinage), nbNotes(notes.size()), nbPlacables(CompterNotesPlacables(piste, notes))
    {
        // Notes that outnumber the free strings are left on strings the instrument does not have.
        const auto nbFixes = MaxCordes - std::ranges::count(voisinage.CordesFixes, SansDommage);
        // With 6 strings, 4 of them fixed and 3 notes, this gives 7: string 7 does not exist, and
        // a note put there stays unplaced without harming a fixed string.
        nbCordes = std::max(piste.NbCordes, static_cast<int>(std::ssize(notes) + nbFixes));
        for (std::size_t note = 0; note < nbNotes; ++note)
            for (int corde = 1; corde <= nbCordes; ++corde)
                termes[note][corde] = TermesDe(piste, notes[note], corde, voisinage);
    }

    TAffectation Chercher()
    {
        if (nbPlacables > 0)
            Explorer(0, {}, {});
        return meilleure;
    }

private:
    // When costs are within the tolerance, the earlier assignment is kept. The first candidate
    // always wins, as the initial harm is the highest int, so the initial cost of 0 is never
    // compared.
    bool Ameliore(int dommage, double cout) const
    {
        return dommage < meilleurDommage || (dommage == meilleurDommage && cout < meilleurCoutPlacement - Tolerance);
    }

    void Explorer(std::size_t note, TCordes prises, const TTermes& somme)
    {
        // Drops the branch if the notes left cannot bring the count up to nbPlacables, or if harm
        // and acquired cost, which never go down, already fail to beat the best.
        if (somme.NbNotes + static_cast<int>(nbNotes - note) < nbPlacables ||
            !Ameliore(somme.Dommage, somme.CoutAcquis()))
            return;
        if (note == nbNotes) {
            EssayerPlacement(somme);
            return;
        }
        for (int corde = 1; corde <= nbCordes; ++corde) {
            if (prises[corde])
                continue;
            // `essai` is shared by the whole recursion and needs no undoing: each level overwrites
            // its own slot before going deeper.
            essai[note] = termes[note][corde].NbNotes > 0 ? corde : 0;
            Explorer(note + 1, TCordes(prises).set(corde), somme + termes[note][corde]);
        }
    }

    void EssayerPlacement(const TTermes& somme)
    {
        const double cout = somme.CoutPlacement();
        if (!Ameliore(somme.Dommage, cout))
            return;
        // Asked last, and only for a candidate that is still ahead without it. An empty
        // std::function throws when called, hence the test.
        const int dommage = somme.Dommage + (voisinage.DommageUlterieur ? voisinage.DommageUlterieur(essai) : 0);
        if (!Ameliore(dommage, cout))
            return;
        meilleure = essai;
        meilleurDommage = dommage;
        meilleurCoutPlacement = cout;
    }

    // Held by reference, so the surroundings must outlive the search.
    const TVoisinage& voisinage;
    std::size_t nbNotes;
    int nbPlacables;
    int nbCordes = 0;
    std::array<TTableau<TTermes, MaxCordes>, MaxCordes> termes;
    TAffectation essai{};
    TAffectation meilleure{};
    int meilleurDommage = std::numeric_limits<int>::max();
    double meilleurCoutPlacement = 0;
};

using TOccupants = TTableau<const TNoteAPlacer*, MaxCordes>;

/// Finds the note a string, if need be by moving another note to a string not yet tried.
bool Loger(const TReglagesPiste& piste, const TNoteAPlacer& note, TOccupants& occupants, TCordes& essayees)
{
    for (int corde = 1; corde <= piste.NbCordes; ++corde) {
        if (essayees[corde] || !piste.Frette(corde, note.Hauteur))
            continue;
        // Marked before the recursion, so that no string is tried twice and the chain of moves
        // ends. If A sits on string 1 but can also use 2, and B can only use 1, then B claims 1
        // and A moves to 2.
        essayees.set(corde);
        if (!occupants[corde] || Loger(piste, *occupants[corde], occupants, essayees)) {
            occupants[corde] = &note;
            return true;
        }
    }
    return false;
}

} // namespace

int CompterNotesPlacables(const TReglagesPiste& piste, std::span<const TNoteAPlacer> notes, TCordes prises)
{
    TOccupants occupants;
    int nombre = 0;
    for (const TNoteAPlacer& note : notes) {
        // Each note starts afresh from the barred strings. A note already placed may change
        // strings but never loses its place, so the count only grows.
        TCordes essayees = prises;
        nombre += Loger(piste, note, occupants, essayees) ? 1 : 0;
    }
    return nombre;
}

// `notes` may hold at most MaxCordes notes, the size of the result and of the search's tables.
TAffectation OptimiserPlacementAccord(const TReglagesPiste& piste, std::span<const TNoteAPlacer> notes,
                                      const TVoisinage& voisinage)
{
    return cRecherche(piste, notes, voisinage).Chercher();
}
