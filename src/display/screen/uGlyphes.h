#pragma once

// The small signs of the playing effects. They are drawn pixel by pixel, and look the same with any font.

#include "display/screen/uDessinPartition.h"

/// The arrow of a bend and its amount; `coin` is the top left corner of the arrow. The amount stands
/// `decalageValeur` pixels right of its place over the arrow's tip, where it keeps clear of a chord.
void DessinerBend(const cCrayon& crayon, const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin,
                  int decalageValeur = 0);

/// Where `DessinerBend` draws: the arrow and the amount.
QRect EtendueBend(const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin, int decalageValeur = 0);
/// Where it writes the amount alone, at its usual place; empty for a bend without a written amount.
QRect EtendueValeurBend(const TPolicesEcran& polices, const cEffet_Bend& bend, QPoint coin);

/// The arc of a hammer-on or pull-off, over the string at `y`; both ends are included.
void DessinerArcDessus(const cCrayon& crayon, int x1, int x2, int y);
/// The arc of a tie, under the string.
void DessinerArcDessous(const cCrayon& crayon, int x1, int x2, int y);

/// The wave of a vibrato or of the tremolo bar.
struct TOnde {
    int Periode;
    int NbEnFinDeMesure; ///< how many periods the last beat of a bar gets
    TMotif Motif;
};
constexpr TOnde OndeVibrato{6, 3,
                            "......\n"
                            ".###..\n"
                            "#.###.\n"
                            "...###"};
constexpr TOnde OndeTremoloBar{9, 2,
                               "..##.....\n"
                               ".#.##....\n"
                               "#...##...\n"
                               ".....##.#\n"
                               "......##."};

/// `coin` is the top left corner of the wave, which stops a little before the next beat, which is `place` pixels away.
void DessinerOnde(const cCrayon& crayon, const TOnde& onde, QPoint coin, std::optional<int> place);

/// The V of a tremolo-bar dip, its depth written inside.
void DessinerTremoloBarre(const cCrayon& crayon, const TPolicesEcran& polices, int profondeur, QPoint pointe);

/// The arrow of a strum, from one height to the other.
void DessinerBrush(const cCrayon& crayon, int x, int depart, int arrivee);
