#pragma once

#include "score/model/uPartition.h"

class cTextes;
class QWidget;

struct TChoixNouvellePiste {
    bool Batterie = false;
    TPlacePiste Place = TPlacePiste::Derniere;
};

/// Asks what kind of track to add, and where; empty when the user cancels.
std::optional<TChoixNouvellePiste> DemanderNouvellePiste(QWidget* parent, const cTextes& textes);
