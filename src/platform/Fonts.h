#pragma once

#include <QFont>

namespace platform {

/// A font by the name that settings store ("Arial", "Small Fonts", "MS Sans Serif", "Courier" or an installed family).
/// The size is in points of a 96 dpi screen, fixed in pixels so that it keeps step with what is drawn around it.
QFont makeFont(const QString& name, int points, bool bold = false, bool italic = false);

/// The installed family that stands in for a stored name.
QString installedFamily(const QString& name);

} // namespace platform
