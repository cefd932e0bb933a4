#pragma once

// The small signs of the playing effects.

#include "display/screen/uDessinPartition.h"

/// The arrow of a bend and its amount; `coin` is the top left corner of the arrow.
void DessinerBend(const cCrayon& crayon, const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin);

/// A slur whose ends stand at `y` and whose middle is `fleche` lower, or higher when that is negative.
void DessinerArc(const cCrayon& crayon, int x1, int x2, int y, int fleche);

/// The wave of a vibrato or of the tremolo bar.
struct TOnde {
    int Periode;
    double Amplitude;
    int NbEnFinDeMesure; ///< how many periods the last beat of a bar gets
};
constexpr TOnde OndeVibrato{6, 1.1, 3};
constexpr TOnde OndeTremoloBar{9, 2, 2};

/// The wave stops a little before the next beat, which is `place` pixels away.
void DessinerOnde(const cCrayon& crayon, const TOnde& onde, QPoint debut, std::optional<int> place);

/// The V of a tremolo-bar dip, its depth written inside.
void DessinerTremoloBarre(const cCrayon& crayon, const TPolicesEcran& polices, int profondeur, QPoint pointe);

/// The arrow of a strum, from one height to the other.
void DessinerBrush(const cCrayon& crayon, int x, int depart, int arrivee);
