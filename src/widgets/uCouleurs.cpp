/*
 * Scales colours by a factor, and derives from that a gradient over pixel rows.
 */
#include "widgets/uCouleurs.h"

#include "settings/uRoutines.h"

#include <algorithm>

QColor EchelleCouleur(const QColor& couleur, double facteur)
{
    const auto echelle = [facteur](int composante) { return std::clamp(Arrondir(composante * facteur), 0, 255); };
    return {echelle(couleur.red()), echelle(couleur.green()), echelle(couleur.blue())};
}

QColor DegradeSelection(const QColor& fond, int ligne)
{
    // Row 2 gets the factor 1.2, row 8 gets 1.0, and the rows after it go darker.
    return EchelleCouleur(fond, 1.2 - (ligne - 2) / 30.0);
}
