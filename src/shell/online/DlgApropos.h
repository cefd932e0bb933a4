#pragma once

class cTextes;
class QWidget;

/// Shows the About box until it is closed.
void AfficherApropos(QWidget* parent, const cTextes& textes);
