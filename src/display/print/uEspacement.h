#pragma once

// The natural spacing of the beats of a printed bar, before its line is justified.

#include "display/print/uStyles.h"
#include "score/model/uMesurePiste.h"

#include <span>

/// The coefficient of the "note spacing" slider, by which every width is multiplied.
double CalculerLargeursImpression(const TZoneImpression& param);

/// Gives each beat its distance from the first, and returns the width of them all. `apresDernier` is the room that
/// the bar offers right of that width for a zigzag, before its closing line.
double CalculerEspacementTemps(const cMesurePiste& cellule, const TZoneImpression& param,
                               const TStylesImpression& styles, std::span<double> XImp, double apresDernier);
