#pragma once

// The tools that reshape the current track, apart from those of uPlacementDoigts.h.

#include "score/model/uPartition.h"

/// The start of the first written cell, track by track, that has not the length of its bar.
std::optional<TPositionCurseur> PremiereMesureFausse(const cPartition& partition);

/// Fills every bar up with rests; a bar that is too long only loses the rests at its end.
void CompleterMesures(cPartition& partition);

/// Moves the beats from bar to bar until each is full, adding bars if need be. False, with nothing changed, when a
/// score cannot hold the result.
[[nodiscard]] bool RedecouperPiste(cPartition& partition);

/// Moves the cursor's note, at the same pitch, to the nearest free string that can play it: towards string 1 with
/// `TSens::Precedent`. False when there is none.
bool DeplacerNoteCorde(cPartition& partition, TSens sens);

/// A value for some strings over some bars.
template <class T>
struct TChoixCordes {
    TPlageMesures Mesures;
    TTableau<std::optional<T>, MaxCordes> Cordes; ///< none leaves the string alone
};

/// A note with a bend, a hammer-on or a slide is not made to ring.
void AppliquerLetRing(cPartition& partition, const TChoixCordes<bool>& choix);
void AppliquerDynamique(cPartition& partition, const TChoixCordes<TDynamique>& choix);
