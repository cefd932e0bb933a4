/*
 * Chooses a string and fret for the struck notes of a track, beat by beat. The run first records
 * the pitches, strings and tie lengths of the whole track, so that it can look ahead at music it
 * has not changed yet. It then walks forward once: it picks strings for a beat, rewrites the beat,
 * and keeps the new frets as the hand position for the next choice. Ties that continue a note
 * choose nothing and follow it through a shared table. Transposing and retuning use the same run,
 * with old frets read as other pitches.
 */
#include "score/edit/uPlacementDoigts.h"

#include "score/edit/uPlacementAccord.h"

#include <algorithm>
#include <utility>

namespace {

/// A beat as the run found it.
struct TAccordPrepare {
    // Points into the track, so no beat may be added or removed while the run lasts.
    cAccord* Accord = nullptr;
    int NumMesure = 0;
    std::vector<TNoteAPlacer> Hauteurs;
    // Goes with Hauteurs by index: the string that each struck note was written on. Unused places
    // stay 0.
    TAffectation CordesOrigine{};
    /// For each string's note, the rank of the last beat that its ties reach.
    TTableau<int, MaxCordes> Fins;
};

/// Where a note went, and so where its ties go. It keeps that string until its last tie.
struct TTenue {
    int Corde = 0; ///< 0 once the note is lost
    int Fin = 0;
};

/// One walk over a track. Each beat is read before any is changed, and written once.
class cPlacement {
public:
    cPlacement(cPiste& piste, TPlageMesures plage, const TLectureNotes& lecture)
        : piste(piste), plage(plage), lecture(lecture), depuisDebut(plage.Debut == 1)
    {
        for (int numMesure = 1; numMesure <= piste.Cellules.Nombre(); ++numMesure)
            for (cAccord& accord : piste.Cellules[numMesure].Accords)
                accords.Ajouter(Preparer(accord, numMesure));
        SuivreLiaisons();
    }

    // The helpers read `rang` as the current beat. Progress is told after the last beat of a bar
    // in the range: when the range starts at bar 3, the end of bar 4 counts 4 - 3 + 1 = 2 bars.
    void Executer(const TProgression& progression)
    {
        for (rang = 1; rang <= accords.Nombre(); ++rang) {
            const TAccordPrepare& prepare = accords[rang];
            Appliquer(prepare, Choisir(prepare));
            Retenir(*prepare.Accord);
            const bool finDeMesure = rang == accords.Nombre() || accords[rang + 1].NumMesure != prepare.NumMesure;
            if (progression && finDeMesure && DansLaPlage(prepare))
                progression((prepare.NumMesure - plage.Debut + 1.0) / plage.Nombre());
        }
    }

private:
    bool DansLaPlage(const TAccordPrepare& prepare) const
    {
        return prepare.NumMesure >= plage.Debut && prepare.NumMesure <= plage.Fin;
    }

    bool EstSaute(const cAccord& accord) const
    {
        return accord.EstSilence() || (lecture.SauterLiaisons && accord.SansNoteJouee());
    }

    std::optional<int> HauteurAppogiature(const cNote& note, int corde) const
    {
        const auto frette = FretteAppogiature(note);
        return frette ? std::optional(lecture.Hauteur(corde, *frette)) : std::nullopt;
    }

    TAccordPrepare Preparer(cAccord& accord, int numMesure) const
    {
        TAccordPrepare prepare{&accord, numMesure};
        for (int corde = 1; corde <= accord.Notes.Nombre(); ++corde) {
            const cNote& note = accord.Notes[corde];
            if (note.Type != TTypeNote::Normale)
                continue;
            prepare.CordesOrigine[prepare.Hauteurs.size()] = corde;
            prepare.Hauteurs.push_back({lecture.Hauteur(corde, note.Frette), HauteurAppogiature(note, corde)});
        }
        return prepare;
    }

    /// A tie continues the last note struck on its string, even across beats that leave the string empty.
    void SuivreLiaisons()
    {
        TTableau<int, MaxCordes> derniereLiee;
        for (int numero = accords.Nombre(); numero >= 1; --numero) {
            const TNotes& notes = accords[numero].Accord->Notes;
            for (int corde = 1; corde <= notes.Nombre(); ++corde) {
                if (notes[corde].EstVide())
                    continue;
                // For a note struck at beat 2 with ties at 3 and 5, beat 5 gives 5, and beats 3
                // and 2 take it over. The struck note then sets the entry to 0, so that an earlier
                // note does not inherit these ties.
                const int fin = accords[numero].Fins[corde] = std::max(numero, derniereLiee[corde]);
                derniereLiee[corde] = notes[corde].EstAttaquee() ? 0 : fin;
            }
        }
    }

    // Strings that a placed note still needs at that beat. Lost notes are skipped, so bit 0 stays
    // clear, and Choisir can test the unused zeros of CordesOrigine without a false match.
    TCordes CordesTenues(int numero) const
    {
        TCordes cordes;
        for (const TTenue& tenue : tenues)
            if (tenue.Corde != 0 && tenue.Fin >= numero)
                cordes.set(tenue.Corde);
        return cordes;
    }

    /// A dead note, or a tie that continues nothing: any string will do, and its own is best.
    bool EstSansHauteur(const cNote& note, int origine) const
    {
        // A tie of a lost note is not meant here: its record still reaches this beat, so the tie
        // is lost as well.
        return note.Type == TTypeNote::Morte || (note.Type == TTypeNote::Liee && tenues[origine].Fin < rang);
    }

    // Gives a string for each struck note, or 0 to lose it. Outside the range the old strings
    // stand, unless a held note now occupies one of them; then the whole beat is chosen again.
    TAffectation Choisir(const TAccordPrepare& prepare)
    {
        const TCordes prises = CordesTenues(rang);
        const auto estPrise = [&](int corde) { return prises[corde]; };
        if (prepare.Hauteurs.empty() ||
            (!DansLaPlage(prepare) && std::ranges::none_of(prepare.CordesOrigine, estPrise)))
            return prepare.CordesOrigine;

        const TNotes& notes = prepare.Accord->Notes;
        // The damage done by taking each string. A held note counts before a dead one on the same
        // string. The beat may have fewer strings than the track, hence the bound.
        for (int corde = 1; corde <= piste.NbCordes; ++corde) {
            const bool morte = corde <= notes.Nombre() && EstSansHauteur(notes[corde], corde);
            voisinage.CordesFixes[corde] = prises[corde] ? SonEcourte : morte ? NoteMorteDeplacee : SansDommage;
        }
        // Until a first note is placed there is no earlier hand position to go by, so the next
        // beat serves instead.
        voisinage.FretteSuivante = depuisDebut ? FretteSuivante() : std::nullopt;
        // `voisinage` outlives the beat, so the callback of an earlier beat must be cleared when
        // nothing struck here is tied onwards.
        voisinage.DommageUlterieur = nullptr;
        if (FinDesLiaisons(prepare) > rang)
            voisinage.DommageUlterieur = [this](const TAffectation& essai) { return DommageUlterieur(essai); };
        return OptimiserPlacementAccord(piste, prepare.Hauteurs, voisinage);
    }

    /// How high on the neck the next beat forces the hand.
    std::optional<int> FretteSuivante() const
    {
        const auto suivant = std::find_if(accords.begin() + rang, accords.end(),
                                          [&](const TAccordPrepare& prepare) { return !EstSaute(*prepare.Accord); });
        std::optional<int> plusHaute;
        if (suivant == accords.end())
            return plusHaute;
        // Takes the lowest fret for each pitch, then the highest of these: 3 and 7 give 7. An
        // empty optional compares below any number, so a pitch that no string can play does not
        // count.
        for (const TNoteAPlacer& note : suivant->Hauteurs) {
            std::optional<int> plusBasse;
            for (int corde = 1; corde <= piste.NbCordes; ++corde)
                if (const auto frette = piste.Frette(corde, note.Hauteur); frette && (!plusBasse || frette < plusBasse))
                    plusBasse = frette;
            plusHaute = std::max(plusHaute, plusBasse);
        }
        return plusHaute;
    }

    /// The last beat that the ties of the notes struck here reach. What the notes held from earlier beats take away
    /// from later ones is the same whatever this beat chooses, and is left out: a note held for the whole score would
    /// otherwise make the run take the square of its length.
    int FinDesLiaisons(const TAccordPrepare& prepare) const
    {
        int fin = rang;
        for (std::size_t note = 0; note < prepare.Hauteurs.size(); ++note)
            fin = std::max(fin, prepare.Fins[prepare.CordesOrigine[note]]);
        return fin;
    }

    /// A note must not be held on the only string that can play a later one.
    int DommageUlterieur(const TAffectation& essai) const
    {
        const TAccordPrepare& prepare = accords[rang];
        const int fin = FinDesLiaisons(prepare);
        int dommage = 0;
        // Compares how many struck notes of each later beat can be placed with all strings and
        // with the held ones taken. If 3 fit at first and only 2 afterwards, that beat adds one
        // SonEcourte.
        for (int numero = rang + 1; numero <= fin; ++numero) {
            TCordes prises = CordesTenues(numero);
            for (std::size_t note = 0; note < prepare.Hauteurs.size(); ++note)
                if (prepare.Fins[prepare.CordesOrigine[note]] >= numero)
                    prises.set(essai[note]);
            const auto& notes = accords[numero].Hauteurs;
            dommage += SonEcourte * (CompterNotesPlacables(piste, notes) - CompterNotesPlacables(piste, notes, prises));
        }
        return dommage;
    }

    void Appliquer(const TAccordPrepare& prepare, const TAffectation& affectation)
    {
        cAccord& accord = *prepare.Accord;
        // Copied before the resize, which can drop strings that still carry notes.
        TNotes anciennes = accord.Notes;
        accord.Notes.Redimensionner(piste.NbCordes, accord);
        for (int corde = 1; corde <= piste.NbCordes; ++corde)
            if (!accord.Notes[corde].EstVide() || accord.Notes[corde].Effets)
                accord.ReinitialiserNote(corde);

        // Struck notes go first, because they can cut off a held note, and the remaining notes
        // must see which strings are then free.
        PoserNotesJouees(prepare, affectation, anciennes);
        PoserAutresNotes(prepare, anciennes);
        if (accord.EstNormal() && !accord.ADesNotes())
            accord.DevenirSilence();
    }

    /// Moves the note of string `origine` to `corde`, or loses it when that is 0.
    void Poser(const TAccordPrepare& prepare, TNotes& anciennes, int origine, int corde)
    {
        // Recorded even for string 0, so that the later ties of a lost note go with it. A grace
        // note alone leaves the record untouched, since a held note may still depend on it.
        if (!anciennes[origine].EstVide())
            tenues[origine] = {corde, prepare.Fins[origine]};
        if (corde == 0)
            return;
        cNote& note = prepare.Accord->Notes[corde] = std::move(anciennes[origine]);
        // The pitch is read on the old string and written for the new one.
        if (corde != origine || DansLaPlage(prepare))
            PlacerAppogiature(note, piste, corde, HauteurAppogiature(note, origine));
    }

    void PoserNotesJouees(const TAccordPrepare& prepare, const TAffectation& affectation, TNotes& anciennes)
    {
        for (std::size_t note = 0; note < prepare.Hauteurs.size(); ++note) {
            const int origine = prepare.CordesOrigine[note];
            const int corde = affectation[note];
            // Striking a string ends what it was holding.
            for (TTenue& tenue : tenues)
                if (tenue.Corde == corde)
                    tenue.Corde = 0;
            // A note that stays put outside the range keeps its written fret. For the others, the
            // dereference needs an assignment that names only strings able to play the pitch.
            if (corde != 0 && (corde != origine || DansLaPlage(prepare))) {
                anciennes[origine].Frette =
                    static_cast<std::uint8_t>(*piste.Frette(corde, prepare.Hauteurs[note].Hauteur));
                depuisDebut = false;
            }
            Poser(prepare, anciennes, origine, corde);
        }
    }

    void PoserAutresNotes(const TAccordPrepare& prepare, TNotes& anciennes)
    {
        // A string with no note in this beat may still be held for a later tie, so held strings
        // are refused too.
        const auto estLibre = [&](int corde) {
            return corde <= piste.NbCordes && prepare.Accord->Notes[corde].EstVide() && !CordesTenues(rang)[corde];
        };
        std::vector<int> chassees;
        // Struck notes match no branch, as they are already dealt with. A continuing tie follows
        // its note, or goes to 0 if that note was lost or cut off. A grace note alone is dropped
        // when its string is taken.
        for (int origine = 1; origine <= anciennes.Nombre(); ++origine) {
            const cNote& note = anciennes[origine];
            const bool appogiatureSeule = note.EstVide() && note.Effets;
            if (EstSansHauteur(note, origine) && !estLibre(origine))
                chassees.push_back(origine);
            else if (EstSansHauteur(note, origine) || (appogiatureSeule && estLibre(origine)))
                Poser(prepare, anciennes, origine, origine);
            else if (note.Type == TTypeNote::Liee)
                Poser(prepare, anciennes, origine, tenues[origine].Corde);
        }
        // Displaced notes wait until the others have their strings. The search runs down from the
        // last string, and reaching 0 means that the note is lost.
        for (const int origine : chassees) {
            int corde = piste.NbCordes;
            while (corde > 0 && !estLibre(corde))
                --corde;
            Poser(prepare, anciennes, origine, corde);
        }
    }

    void Retenir(const cAccord& accord)
    {
        if (EstSaute(accord))
            return;
        // The oldest entry moves to the front and is refilled, so the newest beat comes first and
        // the number of entries stays the same.
        std::ranges::rotate(voisinage.Precedents, voisinage.Precedents.end() - 1);
        std::vector<int>& frettes = voisinage.Precedents.front();
        frettes.clear();
        for (const cNote& note : accord.Notes)
            if (note.Type == TTypeNote::Normale)
                frettes.push_back(note.Frette);
    }

    const cPiste& piste;
    const TPlageMesures plage;
    const TLectureNotes& lecture;
    TListe<TAccordPrepare> accords;
    int rang = 0;
    bool depuisDebut;                   ///< the run started at the first bar and has placed nothing yet
    TTableau<TTenue, MaxCordes> tenues; ///< by the string the note came from
    TVoisinage voisinage;
};

TLectureNotes LireSur(const TReglagesPiste& piste, int demiTons)
{
    // The settings are captured by copy, so later changes to the track do not alter the reading.
    // With 2 semitones, a pitch of 60 is read as 62, and the run looks for frets that give 62.
    return {[piste, demiTons](int corde, int frette) { return piste.Hauteur(corde, frette) + demiTons; }};
}

/// A key that would leave the MIDI range stays.
void DecalerTouches(cPiste& piste, int demiTons)
{
    for (cMesurePiste& cellule : piste.Cellules)
        for (cAccord& accord : cellule.Accords)
            for (cNote& note : accord.Notes)
                if (const int touche = note.Frette + demiTons;
                    note.Type == TTypeNote::Normale && touche >= 0 && touche <= MaxValeurMidi)
                    note.Frette = static_cast<std::uint8_t>(touche);
}

void TerminerPlacement(cPartition& partition)
{
    partition.LectureMesure = false;
    // The next digit typed must start a new number, not extend a fret that has just been
    // rewritten.
    partition.DeuxiemeChiffre = false;
    partition.Modifier(TChangement::Mesures);
}

} // namespace

std::optional<int> FretteAppogiature(const cNote& note)
{
    // A dead grace note has no pitch, so PlacerAppogiature gets none and leaves it as it is.
    const auto& appogiature = note.Effets.OuVide().Appogiature;
    return appogiature && !appogiature->EstMorte() ? std::optional<int>(appogiature->Frette) : std::nullopt;
}

void PlacerAppogiature(cNote& note, const TReglagesPiste& piste, int corde, std::optional<int> hauteur)
{
    // A pitch may only be given for a note that has a grace note: the effects are used below
    // without a test.
    if (!hauteur)
        return;
    if (const auto frette = piste.Frette(corde, *hauteur))
        note.Effets->Appogiature->Frette = static_cast<std::uint8_t>(*frette);
    else
        note.Effets->Appogiature.reset();
    note.NettoyerEffets();
}

void OptimiserPlacementDoigts(cPiste& piste, TPlageMesures plage, const TLectureNotes& lecture,
                              const TProgression& progression)
{
    cPlacement(piste, plage, lecture).Executer(progression);
}

void PreparerPlacementDoigts(cPartition& partition, TPlageMesures plage, const TProgression& progression)
{
    cPiste& piste = partition.PisteEnCours();
    if (!piste.Batterie)
        OptimiserPlacementDoigts(piste, plage, LireSur(piste, 0), progression);
    TerminerPlacement(partition);
}

// The range is the whole track, because a note that stays on its string outside the range would
// keep its old fret and pitch.
void Transposer(cPartition& partition, int demiTons, const TProgression& progression)
{
    cPiste& piste = partition.PisteEnCours();
    if (piste.Batterie)
        DecalerTouches(piste, demiTons);
    else
        OptimiserPlacementDoigts(piste, {1, partition.NbMesures()}, LireSur(piste, demiTons), progression);
    TerminerPlacement(partition);
}

void Reaccorder(cPartition& partition, int numPiste, const TReglagesPiste& reglages, const TProgression& progression)
{
    const cPartition::cAvisGroupe groupe(partition);
    cPiste& piste = partition.Pistes[numPiste];
    if (!piste.Batterie) {
        // The notes leave the strings that go before the track loses them.
        const TReglagesPiste anciens = std::exchange(piste.Reglages(), reglages);
        // The track already has the new settings here, while the old frets are read with the old
        // ones. Pitches leave out the capo, so going from capo 2 to 0 reads them 2 semitones
        // higher to sound the same.
        OptimiserPlacementDoigts(piste, {1, partition.NbMesures()}, LireSur(anciens, anciens.Capo - reglages.Capo),
                                 progression);
        // The old settings go back first, so that ProprietesPiste makes the change itself.
        piste.Reglages() = anciens;
    }
    partition.ProprietesPiste(numPiste, reglages);
    partition.Signaler(TChangement::Mesures);
}
