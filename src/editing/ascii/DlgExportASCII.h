#pragma once

class cImprimante;
class cPartition;
class cTextes;
class QWidget;
struct cConfig;

/// Shows the cursor's track as text tablature, to be edited, printed or saved. The line width stays in `config`.
void ExporterASCII(QWidget* parent, const cTextes& textes, cConfig& config, cImprimante& imprimante,
                   const cPartition& partition);
