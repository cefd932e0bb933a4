#pragma once

// Small routines that every window shares: texts, and the rounding of reals.

#include "score/model/uArrondi.h"

#include <QString>

/// The text with the first occurrence of `motif` replaced; unchanged when there is none.
QString RemplacerTexte(QString texte, const QString& motif, const QString& remplacement);

/// Puts values in place of "#1" and "#2"; a value whose placeholder is missing goes in front of the text.
QString RemplacerParam1(const QString& texte, const QString& valeur);
QString RemplacerParam1Et2(const QString& texte, const QString& valeur1, const QString& valeur2);

/// The number with zeros in front, up to that many digits.
QString EntierVersTexteZeros(int nombre, int chiffres);

/// Reads a number written with a point or a comma; 0 when it is none.
double TexteVersReel(QString texte);

/// The text with "_" for each character that a file name cannot hold.
QString NomFichierValide(QString texte);

/// For a menu item, a button or a tab that shows outside text: its "&" makes no accelerator.
QString SansRaccourci(QString texte);

/// For a tool tip that shows outside text: no markup is interpreted.
QString InfoBulleLitterale(const QString& texte);
