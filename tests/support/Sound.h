#pragma once

#include <filesystem>
#include <optional>

/// The MIDI key of the first note in what SDL's disk driver has recorded so far; none until enough has sounded.
std::optional<int> recordedKey(const std::filesystem::path& recording);
