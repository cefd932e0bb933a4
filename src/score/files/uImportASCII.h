#pragma once

// From text tablature to a track.

#include "score/model/uPartition.h"

#include <span>

/// Where the durations come from, since the text has none.
struct TRythmeASCII {
    std::optional<TDuree>
        DureeFixe;    ///< of every beat; without it, the spacing tells halves, quarters and eighths apart
    int NbTirets = 4; ///< the columns between a quarter note and what follows it
};

enum class TIssueImportASCII {
    Importe,
    Tronque,     ///< the score is full, and the rest of the text was left out
    MauvaisBloc, ///< a block has not one line for each string; the score is as it was
};

/// Replaces the music of the cursor's track, adding bars as needed, and puts the cursor at its start.
TIssueImportASCII ImporterTablature(cPartition& partition, std::span<const std::string_view> lignes,
                                    const TRythmeASCII& rythme);
