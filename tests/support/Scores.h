#pragma once

// Scores for tests, written in a short notation.
//
// Bars are separated by "|" and beats by blanks. A beat is "r" (a rest), "_" (an empty beat) or notes joined by "+";
// a note is <fret>/<string>, with "x" for a dead note and "t" for a tie in place of the fret. A beat may end with
// ":<value>" (1 whole, 2, 4, 8 ... 64), then "." for a dot and "(3)" for a tuplet; without it, it is a quarter.
//
//     scoreOf("0/6 2/5+2/4:8 r:8 5/3:2 | t/3:1")

#include "score/model/uPartition.h"

/// One guitar track (or the given one) with as many bars of 4/4 as the notation has.
cPartition scoreOf(std::string_view notation, const TReglagesPiste& track = {.Nom = "Track 1"});

/// Adds a last track, and bars if it needs more.
void addTrack(cPartition& score, std::string_view notation, const TReglagesPiste& track = {});

/// A track in that notation, the notes of a beat from string 1 down.
std::string notationOf(const cPartition& score, int track = 1);

/// The first rule of the model that the score breaks; empty when it keeps them all.
std::string brokenInvariant(const cPartition& score);

/// The two scores of the benchmarks. Long: 16 tracks, 1024 bars (or `bars`), 8 three-note beats a bar.
/// Largest: 256 tracks, 1024 bars, 4 beats a bar.
cPartition longScore(int bars = MaxMesures);
cPartition largestScore();
