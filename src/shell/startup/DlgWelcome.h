#pragma once

#include "settings/uLangues.h"

/// The first start's language chooser. It always gives one of the installed languages, of which there is at least one.
std::string DemanderLangue(const std::filesystem::path& repertoireProg, const std::vector<TLangue>& langues);
