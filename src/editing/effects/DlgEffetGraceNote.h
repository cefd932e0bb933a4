#pragma once

#include "score/model/uEffets_Note.h"

#include <functional>

class cTextes;
class QWidget;

struct TChoixAppogiature {
    std::optional<cEffet_Appogiature> Appogiature; ///< none when the user cleared it
};

/// Asks for a grace note on a neck of `nbFrettes` frets; empty when the user cancels.
/// `ecoute` holds the state of the Listen toggle; while it is on, `jouer` is given every grace note tried.
std::optional<TChoixAppogiature> DemanderAppogiature(QWidget* parent, const cTextes& textes,
                                                     const cEffet_Appogiature& proposee, int nbFrettes, bool& ecoute,
                                                     std::function<void(const cEffet_Appogiature&)> jouer);
