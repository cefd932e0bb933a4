#pragma once

#include "score/model/uDiagrammeAccord.h"

#include <vector>

constexpr int MaxDiagrammesUtilises = 700;

/// Appends the chord, unless the list is full or holds it already.
void AjouterDiagrammeUtilise(std::vector<TDiagrammeAccord>& utilises, const TDiagrammeAccord& diagramme);
