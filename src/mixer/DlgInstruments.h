#pragma once

#include <QStringList>
#include <functional>
#include <optional>

class cTextes;
class QWidget;

/// Asks for one of the programs that `noms` lists from 0; empty when the user cancels.
/// `essayer` hears of each line the user goes to, so that it can be heard at once. Undoing that is the caller's job.
std::optional<int> DemanderInstrument(QWidget* parent, const cTextes& textes, const QStringList& noms, int actuel,
                                      std::function<void(int programme)> essayer);
