#pragma once

// Score files on disk. Nothing here shows a window: the caller shows the errors.

#include "score/model/uPartition.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"

/// The score of File New.
cPartition NouvellePartition(const cConfig& config, const cTextes& textes);

struct TOuverture {
    cPartition Partition;          ///< unmodified, with its file name; after a failure new, empty and nameless
    std::optional<QString> Erreur; ///< what to tell the user
};

/// Reads a score of any version. An older ".fwt" file goes to the recent files and its score is named ".fw3", so that
/// Save leaves the old file alone.
TOuverture LireFichier(const std::filesystem::path& chemin, cConfig& config, const cTextes& textes);
bool EstAncienFichier(const std::filesystem::path& chemin);

/// Write the current format, and the previous one. On failure the old file is intact, and the message to show is
/// "MidiExp-EcritureFichierImpossibleEnregAb".
[[nodiscard]] bool EcrireFichier(const std::filesystem::path& chemin, const cPartition& partition);
[[nodiscard]] bool ExporterAncienFormat(const std::filesystem::path& chemin, const cPartition& partition,
                                        const cTextes& textes);
