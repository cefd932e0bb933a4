#pragma once

#include <functional>

class cImprimante;
class cPartition;
class cTextes;
class QWidget;
struct cConfig;

/// Asks for a text tablature and imports it into the cursor's track, telling the user of any trouble. `avant` runs
/// once the user has agreed, before the score changes. The choice of rhythm stays in `config` even after Cancel.
void ImporterASCII(QWidget* parent, const cTextes& textes, cConfig& config, cImprimante& imprimante,
                   cPartition& partition, const std::function<void()>& avant);
