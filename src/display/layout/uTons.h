#pragma once

// What effects write beside the notes, the same on screen and on paper.

#include <QString>

struct cEffet_Appogiature;

/// Hundredths of a tone, as a guitarist writes them: "1/2", "1", "1.5".
QString TexteTons(int valeur);
/// A grace note's fret, "x" when it is dead, in brackets when it is soft.
QString TexteAppogiature(const cEffet_Appogiature& appogiature);
