#pragma once

#include "score/model/uPartition.h"

class cTextes;
class QWidget;

/// Asks which bars to place again, proposing those from `mesureEnCours` on; empty when the user cancels.
std::optional<TPlageMesures> DemanderPlacement(QWidget* parent, const cTextes& textes, int mesureEnCours,
                                               int nbMesures);
