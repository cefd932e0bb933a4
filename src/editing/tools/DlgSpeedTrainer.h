#pragma once

#include "midi/engine/uMidi.h"

class QWidget;

/// Asks for the bars and the tempos of a practice loop; empty when the user cancels.
std::optional<TSpeedTrainer> DemanderSpeedTrainer(QWidget* parent, const cTextes& textes, int nbMesures,
                                                  const TSpeedTrainer& propose);
