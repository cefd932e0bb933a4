/*
 * Times a page of the print preview and the printing of a track to PDF. Both benchmarks build the
 * score, settings, texts and printer once, outside the timed loop, and pass them on as one
 * context.
 */
#include "Budget.h"
#include "display/print/DlgApercu.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "support/Scores.h"
#include "support/Windows.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace {

struct LongTrack {
    LongTrack() { printer.Appareil().setOutputFormat(QPrinter::PdfFormat); }

    const cPartition score = longScore();
    const cConfig config;
    const cTextes texts;
    cImprimante printer;
    // Declared last because it is built from the four members above.
    const TContexteImpression context{score, config, texts, printer};
};

/// The layout of the whole track, then its last full page.
void PreviewPageOfLong(benchmark::State& state)
{
    LongTrack track;
    for ([[maybe_unused]] auto turn : state) {
        // Made anew each turn, so the layout is part of the figure. Pages count from 0, hence the
        // last is `NbPages() - 1`.
        const cPagination layout = track.context.MettreEnPage();
        benchmark::DoNotOptimize(ImageDePage(track.context, layout, layout.NbPages() - 1, {1128, 1620}));
    }
    budgetMilliseconds(state, 50);
}
BENCHMARK(PreviewPageOfLong);

void PrintTrackOfLongToPdf(benchmark::State& state)
{
    LongTrack track;
    const auto startingFolder = std::filesystem::current_path();
    for ([[maybe_unused]] auto turn : state) {
        const QTemporaryDir folder;
        User user;
        // The answer must be ready before printing asks for a file name.
        user.expectFileDialog("SaveDialog_PDF", folder.filePath("long.pdf").toStdString());
        if (!ImprimerPartition(nullptr, track.context, {}))
            state.SkipWithError("nothing was printed");
        // Leaves the temporary folder, should printing have entered it, before it is deleted at
        // the end of the turn.
        std::filesystem::current_path(startingFolder);
    }
    budgetMilliseconds(state, 1500);
}
BENCHMARK(PrintTrackOfLongToPdf);

} // namespace
