#pragma once

// Pouring a run of beats into bars, for re-barring and for the MIDI import.

#include "score/model/uPartition.h"

/// A beat whose lengths, in ticks, need not be written values.
struct TAccordARanger {
    /// With the lengths that the beat and its notes are written with.
    explicit TAccordARanger(cAccord accord);

    cAccord Accord;
    double Longueur = 0;
    TTableau<double, MaxCordes> LongueursNotes;
};

struct TRemplissage {
    TListe<cMesurePiste> Cellules;
    /// The music needed too many bars, or too many beats in one: the cells end before that bar.
    bool Tronque = false;
};

/// Fills bars of these signatures; further ones take the last signature. A beat that crosses a bar line, or that no
/// single value can write, is split, and a note that outlasts its beat is tied over the rests that follow.
TRemplissage RemplirMesures(const TListe<cMesure>& mesures, std::vector<TAccordARanger> accords);

/// Makes the cells the track's music: adds the bars they need, and fills up the end of the track with rests.
void InstallerCellules(cPartition& partition, int numPiste, TListe<cMesurePiste> cellules);

/// Replaces the rests that end a cell of the wrong length by rests that fill the bar: plain ones, and those of a
/// tuplet where the music stops inside one.
void CompleterMesure(cMesurePiste& cellule, const TSignature& signature);
