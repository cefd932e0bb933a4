#pragma once

// The bytes of a score file, to and from a score. The layouts are described in docs/file-formats.md.

#include "score/model/uPartition.h"

/// Reads any known version; none when the bytes are no score, are cut off, or hold what a score cannot. A score that
/// comes out keeps every rule of the model. The older versions lack most of the information, which `parDefaut` then
/// gives, and the earliest lack the track's name, which is made from `motPiste`.
std::optional<cPartition> LirePartition(std::string_view octets, const cInformations& parDefaut = {},
                                        std::string_view motPiste = {});

/// The header names an early version that can no longer be read.
bool EstVersionAbandonnee(std::string_view octets);

/// The current version, 3.00.
std::string EcrirePartition(const TContenuPartition& partition);

/// Version 2.21, which holds seven tracks of up to six strings and one drum track, and fewer details.
/// `motPercussions` names the drum track of a score that has none.
std::string EcrireAncienFormat(const cPartition& partition, std::string_view motPercussions);
