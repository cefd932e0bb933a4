#pragma once

// The check that the readers of every version run on what they have read.
//
// A value that decides when or where something sounds cannot be guessed: out of range, it throws `cFichierIncorrect`.
// A value that only shades a note is brought to the nearest the editor offers, for a score is worth more than its
// dynamics.

#include "score/model/uPartition.h"

/// Also hands the beat's rhythm to its notes.
void Controler(cAccord& accord);
void Controler(TReglagesPiste& piste);
/// The tempo, the key, the channels and the bars; not the tracks.
void ControlerEnsemble(TContenuPartition& partition);
