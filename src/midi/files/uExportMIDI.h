#pragma once

#include "score/model/uPartition.h"

struct cConfig;

/// The score as a standard MIDI file of format 1: what playback would send, whatever devices there are.
std::string OctetsMIDI(const cPartition& partition, const cConfig& config);

/// False when the file could not be written; an older one is then left as it was.
[[nodiscard]] bool ExporterMIDI(const cPartition& partition, const cConfig& config,
                                const std::filesystem::path& chemin);
