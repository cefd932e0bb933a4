#pragma once

#include "display/print/uEtatApercu.h"
#include "display/print/uImpression.h"

#include <QImage>

/// Opens the print preferences over a window; true when they closed with OK.
using TOuvrirPreferences = std::function<bool(QWidget* parent)>;

/// Shows the print preview. One that the preferences opened has no `preferences`: its button then goes back to them.
void ApercuAvantImpression(QWidget* parent, const TContexteImpression& contexte, TEtatApercu& etat,
                           const TOuvrirPreferences& preferences);

/// A page as the preview shows it: on white, within a thin border, as large as fits that many pixels.
QImage ImageDePage(const TContexteImpression& contexte, const cPagination& page, int numero, QSize taille);
