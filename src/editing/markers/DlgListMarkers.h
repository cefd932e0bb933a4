#pragma once

#include <functional>

class cPartition;
class cTextes;
class QWidget;

/// Lists the score's markers until the user closes the list. Adding, editing and deleting change the score at once;
/// `aller` is asked to go to the n-th marker.
void GererMarkers(QWidget* parent, const cTextes& textes, cPartition& partition, std::function<void(int numero)> aller);
