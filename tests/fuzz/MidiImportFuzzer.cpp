// A MIDI file is refused, or gives a sound score with complete bars. The first byte chooses the options.

#include "fuzz/Fuzzer.h"
#include "midi/files/uImportMIDI.h"
#include "score/edit/uTools.h"
#include "support/Scores.h"
#include "support/Storage.h"

#include <algorithm>
#include <numeric>

namespace {

/// A few bytes can ask for a thousand very long bars on every track.
constexpr int MaxEntries = 3;

void expectSound(const cPartition& score)
{
    expectNoFault(brokenInvariant(score));
    expectNoFault(lostBySaving(score));
}

} // namespace

void fuzz(std::string_view input)
{
    if (input.empty())
        return;
    platform::MidiFileContents contents = platform::parseMidiFile(input.substr(1));
    if (contents.fault != platform::MidiFileFault::None)
        return;
    cImportMIDI file(std::move(contents), "Song", "Track");
    std::vector<int> chosen(static_cast<std::size_t>(std::min(file.Entrees().Nombre(), MaxEntries)));
    std::iota(chosen.begin(), chosen.end(), 1);
    if (chosen.empty())
        return;

    const int bits = static_cast<std::uint8_t>(input[0]);
    const TOptionsImport options{static_cast<TDuree>(1 + bits % 4), static_cast<TDuree>(1 + bits / 4 % 4),
                                 (bits & 16) != 0, (bits & 32) != 0};
    cPartition score = scoreOf("5/1 | r:2", {.Capo = 3});
    if (bits & 64) {
        file.ImporterEnTete(score);
        file.ImporterPistes(score, chosen, options);
    } else {
        file.ImportRapide(score, {}, chosen, options);
    }
    expectSound(score);

    // A bar that already holds all the beats it can has no room for its closing rests.
    if (const auto wrong = PremiereMesureFausse(score))
        expectNoFault(score.MesurePiste(wrong->NumMesure, wrong->NumPiste).EstPleine() ? "" : "an incomplete bar");
}
