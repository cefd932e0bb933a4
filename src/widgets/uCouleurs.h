#pragma once

#include <QColor>

/// The colour made lighter or darker: each of red, green and blue times the factor.
QColor EchelleCouleur(const QColor& couleur, double facteur);

/// The shade of pixel row `ligne`, from 0, of the selected track's row in the mixer and in the overview.
QColor DegradeSelection(const QColor& fond, int ligne);
