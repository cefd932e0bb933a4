#pragma once

// The messages that set a track's channels. Each goes to the channel and, when that is another, the effects channel.

#include "platform/MidiMessage.h"
#include "score/model/uPartition.h"

using TMessagesMidi = std::vector<platform::MidiMessage>;

/// The MIDI controller of a mixer value, and how many of its steps one of the mixer's is worth.
constexpr int Controleur(TReglageMix reglage)
{
    constexpr int Controleurs[] = {7, 10, 93, 91, 92, 95};
    return Controleurs[static_cast<int>(reglage)];
}
constexpr int PasDuControleur = 8;

/// How many semitones a full pitch bend is worth.
constexpr int PlageBend(bool limiterPitch)
{
    return limiterPitch ? 2 : 8;
}

TMessagesMidi MessagesPlageBend(const TReglagesPiste& piste, bool limiterPitch);
/// Nothing for `SansInstrument`.
TMessagesMidi MessagesProgramme(const TReglagesPiste& piste, int instrument);
/// The value is on the mixer's scale; a step of a transition falls between whole ones.
TMessagesMidi MessagesReglage(const TReglagesPiste& piste, TReglageMix reglage, double valeur);
TMessagesMidi MessagesCouperNotes(const TReglagesPiste& piste);
/// All that precedes a track's first note: the bend range, the instrument and the six values.
TMessagesMidi MessagesPreparation(const TReglagesPiste& piste, const TCanalMidi& canal, bool limiterPitch);

bool SoloActif(const cPartition& partition);
/// Muted, or not among the solo tracks.
bool EstReduiteAuSilence(const cPiste& piste, bool soloActif);
