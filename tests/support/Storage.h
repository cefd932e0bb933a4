#pragma once

#include "score/model/uPartition.h"

/// The score without what its file is not meant to hold: the mixer's switches, the beat waiting under the cursor, what
/// is left on empty strings, and the name parts of a user's chord.
TContenuPartition storedForm(TContenuPartition score);

/// What goes wrong when the score is saved and read back; empty when it comes back sound and the same.
std::string lostBySaving(const cPartition& score);
