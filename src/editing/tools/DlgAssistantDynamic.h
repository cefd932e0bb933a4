#pragma once

#include "score/edit/uTools.h"

class cTextes;
class QWidget;

/// Asks which dynamic to give to which strings and bars; empty when the user cancels.
std::optional<TChoixCordes<TDynamique>> DemanderDynamiques(QWidget* parent, const cTextes& textes, int nbMesures,
                                                           int nbCordes, TDynamique proposee);
