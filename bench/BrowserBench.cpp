#include "Budget.h"
#include "platform/Text.h"
#include "shell/browser/uListeFichiers.h"

#include <QTemporaryDir>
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
        search.Avancer(QDeadlineTimer::Forever);
        list.Remplacer(std::move(search.Trouves));
    }
    budgetMilliseconds(state, 500);
}
BENCHMARK(ListingTenThousandScores);

} // namespace
