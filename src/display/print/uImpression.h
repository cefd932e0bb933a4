#pragma once

// Printing the current track of a score.

#include "display/print/uImprimante.h"
#include "display/print/uPagination.h"

struct cConfig;

/// What printing and the preview work with.
struct TContexteImpression {
    const cPartition& Partition;
    const cConfig& Configuration;
    const cTextes& Textes;
    cImprimante& Imprimante;

    /// The track on the printer's paper, with the settings as they are now.
    cPagination MettreEnPage() const;
};

/// Pages `PageDeb` to `PageFin`; a `PageDeb` of 0 stands for every page.
struct TPlagePages {
    int PageDeb = 0;
    int PageFin = 0;

    bool operator==(const TPlagePages&) const = default;
};

/// Draws a page on a painter whose unit is the millimetre.
void ImprimerPage(QPainter& peintre, const TContexteImpression& contexte, const cPagination& page, int numero);

/// The print job. False when nothing was printed; the user then either gave up or has been told why.
bool ImprimerPartition(QWidget* parent, const TContexteImpression& contexte, TPlagePages plage);
