#pragma once

// The dialogs of repeats. Each is empty when the user cancels.

#include <optional>

class cTextes;
class QWidget;

/// Asks how many times a repeat goes back.
std::optional<int> DemanderRenvoiFin(QWidget* parent, const cTextes& textes);

/// Asks for the last pass that plays an alternate ending whose first is `premiere`.
std::optional<int> DemanderRepetition(QWidget* parent, const cTextes& textes, int premiere);
