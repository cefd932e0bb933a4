/*
 * Finds the fingerings of a chord by a depth-first search over base frets, bass strings and then
 * each higher string. `Enumerer` fills the shared `forme` one string at a time and cuts branches
 * that cannot succeed; complete shapes then go through the checks on unisons, fingers, span and
 * position. For ordinary chords, a shape is also refused if a silent string could still take a
 * note. The search depends on `forme.CaseBase`, `candidates` and `cordeBasse` being set, in that
 * order, before the recursion starts.
 */
#include "score/chords/uRechercheDiagrammes.h"

#include "score/chords/uDoigte.h"
#include "score/chords/uNotesAccord.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace {

constexpr int NbDoigts = 4;
// Strings are numbered from the highest, so the bass may lie on string 6, 5 or 4. On string 4,
// strings 6 and 5 already use up `MaxMuettes`, and an ordinary chord must sound all the others.
constexpr int PlusHauteCordeBasse = 4;
constexpr int MaxMuettes = 2;
constexpr int MuettesPowerChord = 3;
constexpr int MaxCasePowerChordOuvert = 3;

using TClasses = std::bitset<NbClassesHauteur>;

/// Builds each shape from the bass string up, in `forme`, whose base fret is the position being searched.
class cRecherche {
public:
    cRecherche(const TDemandeDiagrammes& demande, const TReglagesPiste& piste)
        : demande(demande), piste(piste), strict(!demande.PowerChord && demande.Niveau != TNiveauRecherche::Tout)
    {
        // Each note must be from 0 to 11: `set` throws for a position outside the bitset.
        for (const int note : demande.Notes)
            voulues.set(static_cast<std::size_t>(note));
    }

    TListe<TDiagrammeAccord> Executer()
    {
        for (forme.CaseBase = 1; forme.CaseBase <= MaxCaseBase; ++forme.CaseBase) {
            // The candidates belong to one base fret, so they are listed again before any bass is
            // tried there.
            ListerCandidates();
            for (cordeBasse = NbCordesDiagramme; cordeBasse >= PlusHauteCordeBasse; --cordeBasse)
                EssayerBasses();
        }
        // The list is moved out, so an instance serves for one search.
        return std::move(trouves);
    }

private:
    std::size_t Classe(int corde, int frette) const
    {
        return static_cast<std::size_t>(piste.Hauteur(corde, frette) % NbClassesHauteur);
    }

    /// The open string, then the first `nombre` frets of the position.
    std::vector<int> Cases(int corde, int nombre) const
    {
        std::vector<int> cases;
        for (int rang = 0; rang <= nombre; ++rang)
            if (const int frette = rang == 0 ? 0 : forme.CaseBase + rang - 1; CaseExiste(piste, corde, frette))
                cases.push_back(frette);
        return cases;
    }

    void ListerCandidates()
    {
        for (int corde = 1; corde <= NbCordesDiagramme; ++corde) {
            candidates[corde] = Cases(corde, NbCasesDiagramme);
            std::erase_if(candidates[corde], [&](int frette) { return !voulues[Classe(corde, frette)]; });
        }
    }

    void EssayerBasses()
    {
        // The bass gets one fret fewer than the other strings: at base 5 it may be open or on
        // frets 5 to 8, while they reach 9. It is compared with the requested bass rather than
        // with `voulues`, since it may be foreign to the chord.
        for (const int frette : Cases(cordeBasse, NbCasesDiagramme - 1)) {
            const std::size_t classe = Classe(cordeBasse, frette);
            if (static_cast<int>(classe) != demande.Basse || (demande.PowerChord && frette == 0 && forme.CaseBase > 1))
                continue;
            forme.Frettes[cordeBasse] = frette;
            Enumerer(cordeBasse - 1, TClasses().set(classe), NbCordesDiagramme - cordeBasse);
        }
        // `Enumerer` writes only to the strings above the bass. Unless this one is silenced here,
        // its last fret would stay in the shapes built on the next bass string.
        forme.Frettes[cordeBasse] = CordeMuette;
    }

    // `corde` is the next string to fill and also the number of strings left. Each level writes
    // its own string before going deeper, so `forme` needs no restoring on the way back.
    void Enumerer(int corde, TClasses jouees, int muettes)
    {
        const bool tropDeMuettes = muettes > (demande.PowerChord ? MuettesPowerChord : MaxMuettes);
        // One string sounds one tone: with three tones missing and two strings left, the branch is
        // dead. At `corde` 0 the same test makes sure that no wanted tone is missing.
        const bool tropPeuDeCordes = static_cast<int>((voulues & ~jouees).count()) > corde;
        if (tropDeMuettes || tropPeuDeCordes || trouves.Nombre() == MaxDiagrammesTrouves)
            return;
        if (corde == 0) {
            if (demande.PowerChord ? muettes == MuettesPowerChord && DoigteValide(forme) : AccordValide())
                trouves.Ajouter(forme);
            return;
        }

        forme.Frettes[corde] = CordeMuette;
        Enumerer(corde - 1, jouees, muettes + 1);
        // Once a string is silent, a strict search leaves all the higher ones silent too. `corde +
        // 1` is at most the bass string, so the index stays in range.
        if (strict && forme.Frettes[corde + 1] == CordeMuette)
            return;
        for (const int frette : candidates[corde]) {
            if (strict && frette == 0 && forme.CaseBase > NbCasesDiagramme)
                continue;
            forme.Frettes[corde] = frette;
            Enumerer(corde - 1, TClasses(jouees).set(Classe(corde, frette)), muettes);
        }
    }

    bool AccordValide()
    {
        // A shape that leaves its first fret unused belongs to a higher position.
        if (forme.CaseBase > 1 && forme.CaseBase < MaxCaseBase && Appuis(forme, 0) == 0)
            return false;
        return DoigteValide(forme) && !Completable();
    }

    /// A string is left silent only when no playable note fits on it.
    bool Completable() const
    {
        for (int corde = 1; corde < cordeBasse; ++corde) {
            if (forme.Frettes[corde] != CordeMuette)
                continue;
            // A copy is needed because `DoigteValide` rewrites the barres of the shape it is
            // given.
            TDiagrammeAccord variante = forme;
            for (const int frette : candidates[corde]) {
                variante.Frettes[corde] = frette;
                if (DoigteValide(variante))
                    return true;
            }
        }
        return false;
    }

    /// Also gives the shape its barres.
    bool DoigteValide(TDiagrammeAccord& doigte) const
    {
        // This must come first: the finger count reads the barres.
        doigte.CalculerBarres();
        if (AUnUnisson(doigte) || !AssezDeDoigts(doigte))
            return false;
        if (demande.PowerChord)
            return PowerChordValide(doigte);

        // What fits within the first five frets is shown from the nut.
        const int plusHaute = std::ranges::max(doigte.Frettes);
        // A shape on frets 3 to 5 is refused at base 3, for the search at base 1 covers it.
        if (doigte.CaseBase > 1 && doigte.CaseBase <= NbCasesDiagramme && plusHaute <= NbCasesDiagramme)
            return false;

        // With the highest mark on fret 8, the lowest may be on 6 for Simple and on 5 for Medium.
        // Open strings do not count.
        const int ecartMax = demande.Niveau == TNiveauRecherche::Simple ? 3 : 4;
        return !strict || std::ranges::none_of(
                              doigte.Frettes, [&](int frette) { return frette > 0 && plusHaute - frette >= ecartMax; });
    }

    bool AUnUnisson(const TDiagrammeAccord& doigte) const
    {
        // Only neighbouring strings are compared. In standard tuning, fret 5 of the sixth string
        // and the open fifth string sound the same note, and such a shape is refused.
        const THauteursDiagramme hauteurs = HauteursDuDoigte(doigte.Frettes, piste);
        const auto unisson = [](int a, int b) { return a == b && a != CordeMuette; };
        return std::ranges::adjacent_find(hauteurs, unisson) != hauteurs.end();
    }

    /// How many strings are fretted in a row of the diagram, from 0.
    static int Appuis(const TDiagrammeAccord& doigte, int rangee)
    {
        return static_cast<int>(std::ranges::count(doigte.Frettes, doigte.CaseBase + rangee));
    }

    static bool AssezDeDoigts(const TDiagrammeAccord& doigte)
    {
        // A barre costs one finger and the marks it covers on its own fret cost none. For
        // 1-3-3-2-1-1 with a barre on fret 1, that is six marks plus one barre, less three marks:
        // four fingers.
        auto doigts = doigte.NbBarres + std::ranges::count_if(doigte.Frettes, [](int frette) { return frette > 0; });
        for (int barre = 1; barre <= doigte.NbBarres; ++barre)
            for (int corde = doigte.BarreDebut[barre]; corde <= doigte.BarreFin[barre]; ++corde)
                doigts -= doigte.Frettes[corde] == doigte.BarreCase[barre] ? 1 : 0;
        if (doigts != NbDoigts)
            return doigts < NbDoigts;

        // A full hand stretched over five frets has one finger at each end, and none lying flat.
        const int premiere = Appuis(doigte, 0);
        const int derniere = Appuis(doigte, NbCasesDiagramme - 1);
        return premiere == 0 || derniere == 0 || (premiere + derniere == 2 && doigte.NbBarres == 0);
    }

    bool PowerChordValide(const TDiagrammeAccord& doigte) const
    {
        const int basse = doigte.Frettes[cordeBasse];
        const int deuxieme = doigte.Frettes[cordeBasse - 1];
        const int troisieme = doigte.Frettes[cordeBasse - 2];
        // Both strings next to the bass must be fretted, and with an open bass they stay within
        // the first three frets.
        if (std::min(deuxieme, troisieme) <= 0 ||
            (basse == 0 && std::max(deuxieme, troisieme) > MaxCasePowerChordOuvert))
            return false;
        // The first string above the bass must bring another tone, while the second may double it:
        // 0-2-2 from a low E gives E, B, E.
        return Classe(cordeBasse, basse) != Classe(cordeBasse - 1, deuxieme) &&
               (doigte.CaseBase == 1 || Appuis(doigte, 0) > 0);
    }

    // Held by reference, so the request and the track must outlive the search.
    const TDemandeDiagrammes& demande;
    const TReglagesPiste& piste;
    const bool strict;
    TClasses voulues;
    TTableau<std::vector<int>, NbCordesDiagramme> candidates;
    TDiagrammeAccord forme;
    int cordeBasse = 0;
    TListe<TDiagrammeAccord> trouves;
};

} // namespace

TListe<TDiagrammeAccord> ChercherDiagrammes(const TDemandeDiagrammes& demande, const TReglagesPiste& piste)
{
    if (demande.Notes.size() < 2 || demande.Notes.size() > NbCordesDiagramme)
        return {};
    return cRecherche(demande, piste).Executer();
}
