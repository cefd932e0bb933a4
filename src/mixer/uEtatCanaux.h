#pragma once

#include "score/model/uPartition.h"

/// What the other tracks of a port do with one of its channels.
struct TEtatCanal {
    enum TUsage {
        Libre,
        Lie,     ///< it is a track's main channel, which others may share
        Reserve, ///< it is a track's effects channel
    };

    TUsage Usage = Libre;
    const cPiste* Piste = nullptr; ///< valid until the score's tracks change
};

/// The channels of a track's port, as that track sees them. Drum tracks share their channel and do not count.
TTableau<TEtatCanal, NbCanaux> EtatCanaux(const cPartition& partition, int numPiste);
