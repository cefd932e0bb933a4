#pragma once

// Automatic finger placement: which string plays each note of a track.
//
// A note keeps its pitch, its effects and its ties. It is lost only when no string is left that can play it, and a
// beat that loses all its notes becomes a rest.

#include "score/edit/uProgression.h"
#include "score/model/uPartition.h"

/// How the run reads the notes it is given.
struct TLectureNotes {
    /// The pitch, capo aside, that a written fret is to have.
    std::function<int(int corde, int frette)> Hauteur;
    /// Beats made of ties alone are passed over, like rests, when the hand looks back or ahead.
    bool SauterLiaisons = false;
};

/// Places the notes of those bars for the track's tuning; its beats may still have another number of strings.
/// Outside the range a note only moves to make way for a tie.
void OptimiserPlacementDoigts(cPiste& piste, TPlageMesures plage, const TLectureNotes& lecture,
                              const TProgression& progression = {});

/// Places the current track's notes again. A drum track stays as it is.
void PreparerPlacementDoigts(cPartition& partition, TPlageMesures plage, const TProgression& progression = {});

/// Shifts the current track by that many semitones and places it again. On a drum track the keys shift.
void Transposer(cPartition& partition, int demiTons, const TProgression& progression = {});

/// Like `cPartition::ProprietesPiste`, but the notes keep their pitch under the new strings, tuning and capo.
void Reaccorder(cPartition& partition, int numPiste, const TReglagesPiste& reglages,
                const TProgression& progression = {});

/// Carries a note's grace note to `corde` at that pitch; it goes when the string cannot play it.
void PlacerAppogiature(cNote& note, const TReglagesPiste& piste, int corde, std::optional<int> hauteur);

/// The fret of a note's grace note, when it has one with a pitch.
std::optional<int> FretteAppogiature(const cNote& note);
