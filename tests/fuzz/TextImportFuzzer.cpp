// A text tablature gives a sound score, or leaves the score alone. The first byte chooses the options.

#include "fuzz/Fuzzer.h"
#include "platform/Text.h"
#include "score/files/uImportASCII.h"
#include "support/Scores.h"
#include "support/Storage.h"

void fuzz(std::string_view input)
{
    if (input.empty())
        return;
    const int options = static_cast<std::uint8_t>(input[0]);
    TRythmeASCII rhythm{.NbTirets = options / 4 % 8 + 1};
    if (options >= 128)
        rhythm.DureeFixe = TDuree::Croche;
    cPartition score = scoreOf("5/1 | r:2", {.NbCordes = MinCordes + options % 4, .Accordage = {}});
    addTrack(score, "3/2");
    const cPartition before = score;

    if (ImporterTablature(score, platform::splitLines(input.substr(1)), rhythm) == TIssueImportASCII::MauvaisBloc)
        expectNoFault(score == before ? "" : "a refused import changed the score");
    expectNoFault(brokenInvariant(score));
    expectNoFault(lostBySaving(score));
}
