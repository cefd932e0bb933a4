#pragma once

// How the beats of a cell are joined under the staff. Screen and paper share these rules.

#include "score/model/uMesure.h"
#include "score/model/uMesurePiste.h"

/// The lengths, in ticks, of the stretches of a bar that beams do not cross: 4/4 by quarters, 7/8 as 3 + 2 + 2.
/// There is at least one.
std::vector<int> CalculerGroupement(TSignature signature);

/// The side of the stem that takes a beat's partial beams and its dot.
enum class TCote { Gauche, Droite };

struct TLigature {
    int NbLigatures = 0; ///< beams shared with the next beat, never negative
    TCote CoteCrochets = TCote::Droite;

    bool operator==(const TLigature&) const = default;
};

/// One entry for each beat. In an over-full bar the last group repeats.
TListe<TLigature> CalculerLigatures(const cMesurePiste& cellule, TSignature signature);

/// The beams a note value carries: none from the quarter up.
int NbCrochets(TDuree duree);

/// Beats `Premier` to `Dernier` under one tuplet bracket, or one tuplet beat that belongs to no complete group.
struct TGroupeTriolet {
    int Premier = 1;
    int Dernier = 1;
    int Triolet = 3;

    /// Shown as a bare number.
    bool EstIsole() const { return Premier == Dernier; }

    bool operator==(const TGroupeTriolet&) const = default;
};

/// Every tuplet beat of the cell, empty ones included, is in exactly one of the groups; they come in order.
std::vector<TGroupeTriolet> GrouperTriolets(const cMesurePiste& cellule);
