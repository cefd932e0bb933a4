/*
 * Measures how long a folder scan takes over ten thousand small files, and how long one slice of a
 * scan holds up its caller. Both benchmarks fill a temporary folder before the timed loop and
 * build a new search each turn, because a search carries its own progress and results. The first
 * runs the search to its end in one call and moves the results into a list. The second calls it
 * again and again until it reports that nothing is left, and keeps the worst call.
 */
#include "Budget.h"
#include "platform/Text.h"
#include "shell/browser/uListeFichiers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

namespace {

void ListingTenThousandScores(benchmark::State& state)
{
    const QTemporaryDir temporary;
    const std::filesystem::path folder = platform::toPath(temporary.path());
    for (int number = 0; number < 10'000; ++number)
        std::ofstream(folder / ("Song " + std::to_string(number) + ".fw3")) << number;

    cListeFichiers list({}, nullptr);
    for ([[maybe_unused]] auto turn : state) {
        cRechercheFichiers search(folder, false);
        // With a deadline that never expires, one call does the whole scan and no loop is needed.
        search.Avancer(QDeadlineTimer::Forever);
        list.Remplacer(std::move(search.Trouves));
    }
    budgetMilliseconds(state, 500);
}
BENCHMARK(ListingTenThousandScores);

/// The browser lists a slice at a time and lets the window answer in between: the longest slice is the longest wait.
void LongestWaitDuringAScan(benchmark::State& state)
{
    const QTemporaryDir temporary;
    const std::filesystem::path folder = platform::toPath(temporary.path());
    for (int album = 0; album < 100; ++album) {
        const std::filesystem::path songs = folder / ("Album " + std::to_string(album)) / "Songs";
        std::filesystem::create_directories(songs);
        for (int number = 0; number < 100; ++number)
            std::ofstream(songs / ("Song " + std::to_string(number) + ".fw3")) << number;
    }

    // Lives outside the loop, so the maximum spans the slices of every turn.
    double longest = 0;
    for ([[maybe_unused]] auto turn : state) {
        cRechercheFichiers search(folder, true);
        for (bool more = true; more;) {
            QElapsedTimer slice;
            slice.start();
            // The time is taken around the call, so whatever runs over the deadline counts too.
            more = search.Avancer(QDeadlineTimer(TrancheRecherche));
            longest = std::max(longest, static_cast<double>(slice.nsecsElapsed()) / 1e6);
        }
        benchmark::DoNotOptimize(search.Trouves.size());
    }
    budgetFigure(state, longest, 50, "ms");
}
BENCHMARK(LongestWaitDuringAScan);

} // namespace
