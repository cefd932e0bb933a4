#pragma once

// What effects write beside the notes, the same on screen and on paper.

#include <QString>

struct cEffet_Appogiature;
struct cEffets_Accord;

/// Hundredths of a tone, as a guitarist writes them: "1/2", "1", "1.5".
QString TexteTons(int valeur);
/// A grace note's fret, "x" when it is dead, in brackets when it is soft.
QString TexteAppogiature(const cEffet_Appogiature& appogiature);
/// The letters of the beat effects that have no sign: "<" for a fade-in, else "A.H." or "H" for a harmonic.
QString LettresHarmoniques(const cEffets_Accord& effets);
/// "T", "S" or "P" for tapping, slapping or popping.
QString LettreTapSlapPop(const cEffets_Accord& effets);
