#pragma once

#include "score/model/uPiste.h"

#include <functional>
#include <optional>
#include <vector>

struct cConfig;
class cTextes;
class QWidget;

/// A score's two lists of chords.
struct TAccordsDePartition {
    std::vector<TDiagrammeAccord>& EnTete;
    std::vector<TDiagrammeAccord>& Utilises;
};

struct TChoixDiagramme {
    std::optional<TDiagrammeAccord> Diagramme; ///< none: the beat is to have no diagram
};

/// Strums MIDI keys, given from the lowest string up.
using TJouerDiagramme = std::function<void(const std::vector<int>& hauteurs)>;

/// Asks for the chord diagram of a beat; empty when the user cancels. What the user does to the score's lists and to
/// the library holds even then, as do Listen and the search level, which go to the settings.
std::optional<TChoixDiagramme> DemanderDiagramme(QWidget* parent, const cTextes& textes, cConfig& config,
                                                 const TReglagesPiste& piste, const cAccord& accord,
                                                 TAccordsDePartition listes, TJouerDiagramme jouer);
