#pragma once

#include <QIcon>

/// The picture data/icons/<nom>.svg. An action's picture bears the action's name.
///
/// The drawing is read when the picture is first shown, once, and each size is drawn once: the main window makes some
/// hundred and fifty of them before anything is on screen, most of which stay in menus.
QIcon Icone(const QString& nom);

/// A one-colour glyph, such as the arrow of a spin button. Disabled, it takes the disabled text colour, as a greyed
/// caption does: the style's greying leaves a dark glyph nearly as dark as it was, and the button looks active.
QIcon IconeGlyphe(const QString& nom);
