#pragma once

// Notes on a staff. A step is a line or a space: seven to the octave, 0 being the C of MIDI note 0.

#include "score/model/uPartition.h"

constexpr int MaxTonalite = 7;

enum class TAccident { Aucun, Diese, Bemol, Becarre };

struct TNoteEcrite {
    int Pas = 0;
    TAccident Accident = TAccident::Aucun; ///< none when the key signature already says it

    bool operator==(const TNoteEcrite&) const = default;
};

/// How a MIDI note is written in a key.
TNoteEcrite PositionNote(int hauteur, int tonalite);
/// The MIDI note that is written so.
int HauteurEcrite(TNoteEcrite note, int tonalite);

struct TNoteDePortee : TNoteEcrite {
    int Corde = 1;
    bool Decalee = false; ///< stands in the second column, or it would overlap the note below
};

/// The notes of the cursor's beat, from the lowest step up.
std::vector<TNoteDePortee> NotesDePortee(const cPartition& partition);

/// Deletes the note that the cursor's beat has on that step, or else puts the note on the free string where its fret is
/// lowest. False when no string can take it.
bool BasculerNoteEcrite(cPartition& partition, TNoteEcrite note);
