#pragma once

#include <optional>

class cTextes;
class QWidget;

/// Asks for the depth of a tremolo-bar dip, in hundredths of a tone; empty when the user cancels.
std::optional<int> DemanderCoupVB(QWidget* parent, const cTextes& textes, int proposee);
