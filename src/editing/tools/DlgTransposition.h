#pragma once

#include <optional>

class cTextes;
class QWidget;

/// Asks by how many semitones to transpose; empty when the user cancels.
std::optional<int> DemanderTransposition(QWidget* parent, const cTextes& textes);
