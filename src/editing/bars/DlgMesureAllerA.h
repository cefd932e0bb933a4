#pragma once

#include <optional>

class cTextes;
class QWidget;

/// Asks which of `nbMesures` bars to go to; empty when the user cancels.
std::optional<int> DemanderNumeroMesure(QWidget* parent, const cTextes& textes, int actuelle, int nbMesures);
