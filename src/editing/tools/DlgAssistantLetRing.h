#pragma once

#include "score/edit/uTools.h"

class cTextes;
class QWidget;

/// Asks on which strings and bars notes are to ring, or to ring no more; empty when the user cancels.
std::optional<TChoixCordes<bool>> DemanderLetRing(QWidget* parent, const cTextes& textes, int nbMesures, int nbCordes);
