/*
 * Tells whether a score survives being written and read back. lostBySaving compares what was read
 * with storedForm, a copy from which the losses to be expected are removed, so that other
 * differences still count as failures.
 */
#include "support/Storage.h"

#include "score/files/uFichierPartition.h"
#include "support/Scores.h"

namespace {

void strip(TDiagrammeAccord& chord)
{
    if (!chord.EstPerso())
        return;
    // Members not named here go back to their defaults. A chord without frets gets base 1,
    // whatever it had before.
    chord = {.Nom = chord.Nom, .CaseBase = chord.ADesFrettes() ? chord.CaseBase : 1, .Frettes = chord.Frettes};
    chord.CalculerBarres();
}

void strip(cMesurePiste& cell)
{
    // The last beat goes only when it is wholly blank and not alone, so a cell keeps at least one
    // beat.
    const cAccord& last = cell.Accords.Dernier();
    if (cell.NbAccords() > 1 && last.EstVide() && !last.Texte && !last.Diagramme && !last.TableMix)
        cell.Accords.Supprimer(cell.NbAccords());
    for (cAccord& beat : cell.Accords) {
        if (beat.Diagramme)
            strip(beat.Diagramme->Accord);
        for (cNote& note : beat.Notes)
            if (note.EstVide() && !note.Effets.OuVide().Appogiature)
                note = cNote{beat.Rythme()};
    }
}

} // namespace

TContenuPartition storedForm(TContenuPartition score)
{
    for (TDiagrammeAccord& chord : score.DiagrammesEnTete)
        strip(chord);
    for (cPiste& track : score.Pistes) {
        track.Solo = track.Mute = false;
        track.Visible = true;
        for (cMesurePiste& cell : track.Cellules)
            strip(cell);
    }
    return score;
}

std::string lostBySaving(const cPartition& score)
{
    const auto read = LirePartition(EcrirePartition(score));
    if (!read)
        return "the saved score is refused";
    // A broken invariant is reported first, as it says more than a failed comparison.
    if (std::string broken = brokenInvariant(*read); !broken.empty())
        return broken;
    return *read == storedForm(score) ? "" : "the score came back changed";
}
