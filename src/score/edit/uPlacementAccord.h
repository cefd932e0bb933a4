#pragma once

// Choosing the strings of one beat, so that the hand is at ease and stays where it was.

#include "score/model/uPiste.h"

#include <bitset>
#include <functional>
#include <span>

/// A set of strings, by their numbers.
using TCordes = std::bitset<MaxCordes + 1>;

/// The string of each note of a beat, in the notes' order; 0 for a note that gets none.
using TAffectation = std::array<int, MaxCordes>;

struct TNoteAPlacer {
    int Hauteur = 0; ///< capo aside
    std::optional<int> HauteurAppogiature;
};

/// What an assignment may do to the music. However little, it outweighs any comfort of the hand.
enum TDommage { SansDommage = 0, NoteMorteDeplacee = 1, SonEcourte = MaxCordes + 1 };

/// The music around the beat.
struct TVoisinage {
    /// The harm of taking each string away from what it holds.
    TTableau<TDommage, MaxCordes> CordesFixes;
    /// The frets of the three beats before, the nearest first.
    std::array<std::vector<int>, 3> Precedents;
    /// At the start of a score, the fret that the next beat needs.
    std::optional<int> FretteSuivante;
    /// The harm that later beats suffer from the notes this one holds; empty when it holds none.
    std::function<int(const TAffectation&)> DommageUlterieur;
};

/// How many of the notes can sound together without the strings `prises`.
int CompterNotesPlacables(const TReglagesPiste& piste, std::span<const TNoteAPlacer> notes, TCordes prises = {});

/// Of the assignments that place the most notes, the least harmful, then the cheapest, then the one that gives the
/// first notes the first strings.
TAffectation OptimiserPlacementAccord(const TReglagesPiste& piste, std::span<const TNoteAPlacer> notes,
                                      const TVoisinage& voisinage);
