#pragma once

#include "score/model/uDuree.h"
#include "score/model/uLimites.h"

#include <optional>
#include <string>

/// A time signature. Neither number is 0.
struct TSignature {
    int Numerateur = 4;
    int Denominateur = 4;

    double Longueur() const { return 4.0 * TicksParNoire * Numerateur / Denominateur; }

    bool operator==(const TSignature&) const = default;
};

struct cMarker {
    std::string Nom;
    TCouleur Couleur = CouleurRouge;

    bool operator==(const cMarker&) const = default;
};

/// What all tracks share of a bar.
struct cMesure : TSignature {
    bool RenvoiDebut = false; ///< a repeat opens here
    int RenvoiFin = 0;        ///< a repeat closes after this bar: how many times it goes back
    int Repetition = 0;       ///< number of the alternate ending, 0 none
    std::optional<cMarker> Marker;

    TSignature& Signature() { return *this; }
    const TSignature& Signature() const { return *this; }

    bool operator==(const cMesure&) const = default;
};
