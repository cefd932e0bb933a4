#pragma once

#include <functional>
#include <optional>

class cTextes;
class QWidget;

/// Asks for the duration of a strum; empty when the user cancels.
/// `ecoute` holds the state of the Listen toggle; while it is on, `jouer` is given every duration tried.
std::optional<int> DemanderBrush(QWidget* parent, const cTextes& textes, int proposee, bool& ecoute,
                                 std::function<void(int duree)> jouer);
