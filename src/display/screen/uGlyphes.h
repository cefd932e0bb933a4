#pragma once

// The small signs of the playing effects. They are drawn pixel by pixel, and look the same with any font.

#include "display/screen/uDessinPartition.h"

#include <optional>
#include <span>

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

/// Whether two boxes share some of their heights, so that one may stand in the other's way.
bool MemesHauteurs(const QRect& une, const QRect& autre);

/// How many periods a wave has at least, before a beat that is not the last of its bar.
constexpr int NbPeriodesMinimal = 2;

/// Where a beat's wave starts, right of the beat: past what the beat itself writes at its heights, as the arrow and
/// the amount of a bend on the top string or the letters of a harmonic, so that none of them is drawn through. The
/// boxes are those of the beat, and so is the answer, for a beat whose top string is at height 0.
int DebutOnde(const TOnde& onde, std::span<const QRect> propres);
/// How many periods a wave that starts at `debut` has: up to a little before the next beat, which is `place` pixels
/// away (none for the last beat of a bar), and the air between beats before `obstacles`, what stands ahead at the
/// wave's heights in the beat's own coordinates, as the letters of the next beat, or the next bar's number and a
/// repeat's count at the closing line; never fewer than the least, which the layout keeps room for.
int NbPeriodesOnde(const TOnde& onde, int debut, std::optional<int> place, std::span<const QRect> obstacles);
/// Where a wave of that many periods lies, from the top of its system's top string.
QRect EtendueOnde(const TOnde& onde, int debut, int nbPeriodes);

/// `coin` is the top left corner of the wave.
void DessinerOnde(const cCrayon& crayon, const TOnde& onde, QPoint coin, int nbPeriodes);

/// The V of a tremolo-bar dip, its depth written inside.
void DessinerTremoloBarre(const cCrayon& crayon, const TPolicesEcran& polices, int profondeur, QPoint pointe);

/// The arrow of a strum, from one height to the other.
void DessinerBrush(const cCrayon& crayon, int x, int depart, int arrivee);
