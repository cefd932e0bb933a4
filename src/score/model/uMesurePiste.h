#pragma once

#include "score/model/uAccord.h"

/// A cell: one bar of one track. It holds 1 to `MaxAccords` beats, whether or not they fill the bar.
struct cMesurePiste {
    TListe<cAccord> Accords;

    int NbAccords() const { return Accords.Nombre(); }
    bool EstPleine() const { return NbAccords() >= MaxAccords; }
    /// The sum of the beats' lengths.
    double Longueur() const { return PositionDansMesure(NbAccords() + 1); }
    /// When a beat starts, in ticks from the bar line.
    double PositionDansMesure(int numAccord) const;
    bool ContientNotes() const;

    bool operator==(const cMesurePiste&) const = default;
};
