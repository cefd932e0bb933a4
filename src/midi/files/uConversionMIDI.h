#pragma once

// From the events of a MIDI track to the beats of a score track.

#include "platform/MidiMessage.h"
#include "score/edit/uProgression.h"
#include "score/model/uPartition.h"

#include <span>

struct TOptionsImport {
    TDuree GrillePositions = TDuree::TCroche;
    TDuree GrilleDurees = TDuree::TCroche; ///< the positions' grid serves when it is finer
    bool OctaveBasse = false;              ///< drum keys are not transposed
    bool DeuxCanaux = false;               ///< for the tracks of a quick import
};

/// Whether an import could take everything, or stopped at what a score can hold.
enum class TImporte { Tout, Debut };

/// A note-on that sounds.
bool EstUneAttaque(const platform::TimedMidiMessage& evenement);

/// Replaces a track's music by the events, which are in the order of time, and sets its channels' instrument and
/// values. The caller restores the cursor and tells the score's observer.
TImporte ConvertirPiste(cPartition& partition, int numPiste, std::span<const platform::TimedMidiMessage> evenements,
                        const TOptionsImport& options, const TProgression& progression);
