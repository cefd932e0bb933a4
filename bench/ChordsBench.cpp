/*
 * Finds the chord whose fingering search takes longest and holds that single search to a budget.
 * The benchmark walks the roots, the chord types and three extensions; for each, the helper turns
 * the formula into a request and times the search. The figure is a maximum over chords of a
 * minimum over runs.
 */
#include "Budget.h"
#include "score/chords/uNotesAccord.h"
#include "score/chords/uRechercheDiagrammes.h"

#include <algorithm>
#include <chrono>

namespace {

/// The best of three runs, so that a busy machine does not choose the slowest chord.
double searchMilliseconds(const TFormuleAccord& formula)
{
    // Built before the clock starts, so working out the chord's notes is not in the figure.
    const TDemandeDiagrammes request{NotesGardees(CalculerNotesAccord(formula).Degres, {}), formula.Fondamentale,
                                     formula.TypeAccord == TTypeAccord::Quinte, TNiveauRecherche::Tout};
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ChercherDiagrammes(request, {}));
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(best).count();
}

void SlowestFingeringSearch(benchmark::State& state)
{
    double slowest = 0;
    for ([[maybe_unused]] auto turn : state)
        for (int root = 0; root < NbClassesHauteur; ++root)
            for (int type = 0; type < NbTypesAccord; ++type)
                for (const TExtension extension : {TExtension::Aucune, TExtension::Neuf, TExtension::Onze})
                    slowest = std::max(slowest, searchMilliseconds({root, static_cast<TTypeAccord>(type), extension}));
    budgetFigure(state, slowest, 16, "ms");
}
// One iteration is enough, as a turn already covers the whole table three times.
BENCHMARK(SlowestFingeringSearch)->Iterations(1);

} // namespace
