#pragma once

// The letter code in which the settings file holds a chord of the library.

#include "score/model/uDiagrammeAccord.h"

#include <optional>
#include <string_view>

std::string CoderAccord(const TDiagrammeAccord& accord);
/// None when the text is too short to be a chord.
std::optional<TDiagrammeAccord> DecoderAccord(std::string_view code);
