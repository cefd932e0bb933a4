#pragma once

#include <functional>

class cTextes;
class QWidget;

/// Runs a finger placement under the progress window and the busy cursor. The work reports how far it has come, from
/// 0 to 1; no event is handled while it runs.
void SousAttenteJauge(QWidget* parent, const cTextes& textes,
                      const std::function<void(const std::function<void(double)>&)>& travail);
