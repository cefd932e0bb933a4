#pragma once

#include <QIcon>

/// The picture data/icons/<nom>.svg. An action's picture bears the action's name.
///
/// The drawing is read when the picture is first shown, once, and each size is drawn once: the main window makes some
/// hundred and fifty of them before anything is on screen, most of which stay in menus.
QIcon Icone(const QString& nom);
