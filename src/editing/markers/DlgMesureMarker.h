#pragma once

#include "score/model/uPartition.h"

class cTextes;
class QWidget;

constexpr std::string_view SectionMarkers = "DLG300_MARKERS_000";

struct TChoixMarker {
    int NumMesure = 1;
    cMarker Marker;
};

enum class TSaisieMarker {
    SurPlace,  ///< the bar's marker, or a new one; the bar cannot be changed
    Nouveau,   ///< a new marker, on any bar
    Deplacable ///< the bar's marker, which may go to another bar
};

/// Asks for a marker, starting from that bar; empty when the user cancels.
std::optional<TChoixMarker> DemanderMarker(QWidget* parent, const cTextes& textes, const cPartition& partition,
                                           int numMesure, TSaisieMarker saisie);
