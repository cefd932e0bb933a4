#pragma once

#include "score/model/uPartition.h"

/// A track as text tablature of at most `nbColonnes` columns, under a header made from the score's information.
/// Every line ends with a line feed.
std::string GenererTablature(const cPartition& partition, int numPiste, int nbColonnes);
