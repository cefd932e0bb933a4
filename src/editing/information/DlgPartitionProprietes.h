#pragma once

#include "score/model/uInformations.h"

#include <optional>

class cTextes;
class QWidget;

struct TChoixInformations {
    cInformations Partition;
    cInformations ParDefaut; ///< for new scores; its title and subtitle are not asked for
};

/// Asks for the score's information and for the default one; empty when the user cancels.
std::optional<TChoixInformations> DemanderInformations(QWidget* parent, const cTextes& textes,
                                                       const TChoixInformations& actuelles);
