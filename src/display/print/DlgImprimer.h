#pragma once

#include "display/print/uImpression.h"

/// Asks which pages to print, with a way into the printer set-up; empty when the user cancels.
std::optional<TPlagePages> DemanderPages(QWidget* parent, const cTextes& textes, cImprimante& imprimante);

/// The print command: the dialog, then the job.
void Imprimer(QWidget* parent, const TContexteImpression& contexte);
