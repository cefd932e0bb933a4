#pragma once

#include "score/model/uMesure.h"

class cTextes;
class QWidget;

struct TChoixSignature {
    TSignature Signature;
    bool JusquALaFin = false;
};

/// Asks for a time signature; empty when the user cancels.
std::optional<TChoixSignature> DemanderSignature(QWidget* parent, const cTextes& textes, TSignature actuelle);
