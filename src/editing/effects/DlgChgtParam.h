#pragma once

#include "score/model/uEffets_Accord.h"

#include <QStringList>

class cPartition;
class cTextes;
class QWidget;

/// Asks for the mix-table change of the cursor's beat; `instruments` names the programs of its port from 0.
/// Empty when the user cancels; a change that changes nothing when no box is ticked.
std::optional<cTableMixEvent> DemanderChangementMixage(QWidget* parent, const cTextes& textes,
                                                       const cPartition& partition, const QStringList& instruments);
