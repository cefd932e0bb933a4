/*
 * Edits the track under the cursor and finds the first written cell whose length does not fit its
 * bar. The tools change the beats in place or, for `RedecouperPiste`, build new cells aside and
 * install them at the end. A tool that changes something finishes through `Terminer`, which
 * restores the cursor and then announces that bars have changed. Those that do more than visit
 * notes also open a `cAvisGroupe` before their first change, so that it spans the whole edit.
 */
#include "score/edit/uTools.h"

#include "score/edit/uPlacementDoigts.h"
#include "score/edit/uRemplissage.h"

#include <algorithm>

namespace {

/// Ends a tool that left the cursor's beat in place or, with `numMesure`, one that did not.
void Terminer(cPartition& partition, std::optional<int> numMesure = std::nullopt)
{
    const cPartition::cAvisGroupe groupe(partition);
    TPositionCurseur curseur = partition.Curseur();
    // The old beat number may no longer exist, so the cursor goes to beat 1 of the given bar and
    // keeps its track and string: {2, 7, 5, 3} with bar 1 becomes {2, 1, 1, 3}.
    if (numMesure)
        curseur = {curseur.NumPiste, *numMesure, 1, curseur.NumCorde};
    partition.RestaurerCurseur(curseur);
    partition.Modifier(TChangement::Mesures);
}

/// The beats of the bars that have been written in; an empty one among them counts as a rest.
std::vector<TAccordARanger> Rassembler(const cPiste& piste)
{
    std::vector<TAccordARanger> accords;
    for (const cMesurePiste& cellule : piste.Cellules) {
        if (std::ranges::all_of(cellule.Accords, &cAccord::EstVide))
            continue;
        // Each beat is a copy, so the track's own cells stay as they were if the caller gives up.
        for (cAccord accord : cellule.Accords) {
            if (accord.EstVide())
                accord.DevenirSilence();
            accords.emplace_back(std::move(accord));
        }
    }
    return accords;
}

std::optional<int> FretteSurAutreCorde(const cPiste& piste, int origine, int frette, int corde)
{
    if (piste.Batterie)
        return frette;
    // An empty optional compares less than any number, so when `Frette` finds nothing the test
    // holds and the empty result is passed on.
    const auto nouvelle = piste.Frette(corde, piste.Hauteur(origine, frette));
    return nouvelle <= MaxFrette ? nouvelle : std::nullopt;
}

/// Takes the note at `position` to `corde`, then its ties for as long as that string is free.
void Emporter(cPartition& partition, const TPositionCurseur& position, int corde)
{
    std::optional<TPositionCurseur> ici = position;
    // The first note moves without a test, so the caller must have found `corde` free. If a note
    // on string 2 is tied over two more beats and string 3 is taken in the last, the first two
    // notes move and the last tie stays.
    do {
        cAccord& accord = partition.Accord(*ici);
        accord.Notes[corde] = std::move(accord.Notes[position.NumCorde]);
        accord.ReinitialiserNote(position.NumCorde);
        ici = partition.PositionSuivante(*ici);
    } while (ici && partition.Note(*ici).Type == TTypeNote::Liee && partition.Accord(*ici).Notes[corde].EstVide());
}

template <class T>
void Appliquer(cPartition& partition, const TChoixCordes<T>& choix, void (*changer)(cNote&, T))
{
    cPiste& piste = partition.PisteEnCours();
    for (int numero = choix.Mesures.Debut; numero <= choix.Mesures.Fin; ++numero)
        for (cAccord& accord : piste.Cellules[numero].Accords)
            for (int corde = 1; corde <= piste.NbCordes; ++corde)
                if (choix.Cordes[corde])
                    changer(accord.Notes[corde], *choix.Cordes[corde]);
    Terminer(partition);
}

void ChangerLetRing(cNote& note, bool letRing)
{
    const bool exclu = note.ABendOuGlisse() || note.Effets.OuVide().Hammer;
    if (note.Type != TTypeNote::Normale || (letRing && exclu))
        return;
    note.Effets.Assurer().LetRing = letRing;
    note.NettoyerEffets();
}

} // namespace

std::optional<TPositionCurseur> PremiereMesureFausse(const cPartition& partition)
{
    for (int numPiste = 1; numPiste <= partition.NbPistes(); ++numPiste) {
        for (int numMesure = 1; numMesure <= partition.NbMesures(); ++numMesure) {
            const cMesurePiste& cellule = partition.MesurePiste(numMesure, numPiste);
            // A cell whose first beat is empty counts as unwritten, whatever its length.
            if (!cellule.Accords.Premier().EstVide() &&
                !MemeLongueur(cellule.Longueur(), partition.Mesures[numMesure].Longueur()))
                return TPositionCurseur{numPiste, numMesure};
        }
    }
    return std::nullopt;
}

void CompleterMesures(cPartition& partition)
{
    const cPartition::cAvisGroupe groupe(partition);
    partition.QuitterAccordVide();
    for (int numero = 1; numero <= partition.NbMesures(); ++numero)
        CompleterMesure(partition.PisteEnCours().Cellules[numero], partition.Mesures[numero]);
    Terminer(partition, partition.Curseur().NumMesure);
}

bool RedecouperPiste(cPartition& partition)
{
    const cPartition::cAvisGroupe groupe(partition);
    partition.QuitterAccordVide();
    TRemplissage remplissage = RemplirMesures(partition.Mesures, Rassembler(partition.PisteEnCours()));
    // Nothing has been installed yet, so leaving here keeps the track's bars as they were.
    if (remplissage.Tronque)
        return false;
    InstallerCellules(partition, partition.Curseur().NumPiste, std::move(remplissage.Cellules));
    Terminer(partition, 1);
    return true;
}

bool DeplacerNoteCorde(cPartition& partition, TSens sens)
{
    const cPiste& piste = partition.PisteEnCours();
    cNote& note = partition.NoteEnCours();
    if (note.Type != TTypeNote::Normale)
        return false;

    const int origine = partition.Curseur().NumCorde;
    const int pas = sens == TSens::Precedent ? -1 : 1;
    // From string 4, `Precedent` tries 3, 2, then 1, passing over strings that are taken or cannot
    // give the pitch.
    for (int corde = origine + pas; corde >= 1 && corde <= piste.NbCordes; corde += pas) {
        const auto frette = FretteSurAutreCorde(piste, origine, note.Frette, corde);
        if (!frette || !partition.AccordEnCours().Notes[corde].EstVide())
            continue;
        const cPartition::cAvisGroupe groupe(partition);
        // `note` refers to the slot on the old string, which `Emporter` empties. The new fret and
        // the grace note must therefore be set before the move.
        note.Frette = static_cast<std::uint8_t>(*frette);
        if (const auto appogiature = FretteAppogiature(note); appogiature && !piste.Batterie)
            PlacerAppogiature(note, piste, corde, piste.Hauteur(origine, *appogiature));
        Emporter(partition, partition.Curseur(), corde);
        // `Terminer` reads the cursor again, so the string has to change first.
        partition.AllerCorde(corde);
        Terminer(partition);
        return true;
    }
    return false;
}

void AppliquerLetRing(cPartition& partition, const TChoixCordes<bool>& choix)
{
    Appliquer(partition, choix, ChangerLetRing);
}

void AppliquerDynamique(cPartition& partition, const TChoixCordes<TDynamique>& choix)
{
    // A lambda takes no part in deducing `T` for a function pointer parameter, hence the explicit
    // type.
    Appliquer<TDynamique>(partition, choix, [](cNote& note, TDynamique dynamique) { note.Dynamique = dynamique; });
}
