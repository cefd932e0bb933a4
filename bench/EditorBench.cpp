// The editor as the user meets it: starting, typing, opening, and doing nothing.

#include "Budget.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uFichierConfig.h"
#include "settings/uFichiers.h"
#include "shell/Main.h"
#include "shell/commands/uCommandesFichier.h"
#include "shell/startup/uDemarrage.h"
#include "support/Scores.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Wall-clock time of one call. Only what happens before `work` returns is counted, so a caller
// that wants the repaint in its figure must deliver the posted events inside `work`.
template <class Work>
double millisecondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Takes a copy because it sorts. An odd count gives the middle figure, an even one the upper of
// the middle two: {1, 2, 3, 4} gives 3. The list must not be empty.
double median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

/// A copy of the program folder, as it is after the first start.
struct Installation {
    Installation()
    {
        const fs::path built = platform::toPath(QApplication::applicationDirPath());
        // The editor's program has no extension and is picked by name; other entries without one,
        // such as `bare_window`, stay behind.
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().filename() == "FW3" || entry.path().has_extension())
                fs::copy(entry.path(), folder);
        // The copy is named as the program folder before the settings are saved.
        // `FullScreenEditor` later hands this same object to its window.
        config.RepertoireProg = folder;
        config.PatcheLangue = "English";
        config.PremMidiSetup = false;
        if (!SauverConfig(config))
            throw std::runtime_error("cannot write the settings");
    }

    QString editor() const { return temporary.filePath("FW3"); }

    // Declared first because `folder` is derived from it. Destruction runs in reverse, so the
    // directory is deleted last, after the window of a derived class is gone.
    const QTemporaryDir temporary;
    const fs::path folder = platform::toPath(temporary.path());
    cConfig config;
};

/// Watches a pixel of the empty screen that a centred window covers and the splash does not.
void waitUntilScreen(bool painted)
{
    QScreen* screen = QApplication::primaryScreen();
    // The bare window is 1000 pixels wide and centred, so it reaches 500 to the left of the centre
    // and covers this point.
    const QPoint point = screen->geometry().center() - QPoint(400, 0);
    const QDeadlineTimer deadline(30s);
    // Any colour but black counts as painted. The loop ends once that state equals the one asked
    // for; the pause between looks, plus the grab itself, sets how finely a start can be timed.
    while ((screen->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0) != Qt::black) != painted) {
        if (deadline.hasExpired())
            throw std::runtime_error("the screen does not change; run this on an empty X server");
        std::this_thread::sleep_for(500us);
    }
}

// Waits for black again after the process has ended. Otherwise the next start would find the old
// window's pixel and be timed as instant.
void stop(QProcess& process)
{
    process.kill();
    process.waitForFinished();
    waitUntilScreen(false);
}

// Runs from the launch to the first pixel that is not black; stopping the program is outside the
// figure. The screen must be black on entry.
double millisecondsToPaint(const QString& program)
{
    QProcess process;
    const double figure = millisecondsOf([&] {
        process.start(program, QStringList());
        waitUntilScreen(true);
    });
    stop(process);
    return figure;
}

void StartUpAgainstABareWindow(benchmark::State& state)
{
    const Installation installation;
    std::vector<double> editor;
    std::vector<double> bare;
    // The two programs take turns, so a slow change in the machine's load falls on both. Medians
    // of 300 ms and 120 ms would give 2.5 times.
    for (auto _ : state) {
        bare.push_back(millisecondsToPaint(QApplication::applicationDirPath() + "/bare_window"));
        editor.push_back(millisecondsToPaint(installation.editor()));
    }
    budgetFigure(state, median(editor) / median(bare), 3, "times");
}
BENCHMARK(StartUpAgainstABareWindow)->Iterations(11);

void ProcessorTimeWhileIdle(benchmark::State& state)
{
    const Installation installation;
    QProcess process;
    process.start(installation.editor(), QStringList());
    waitUntilScreen(true);
    std::this_thread::sleep_for(12s); // the splash and its sound

    // This clock counts the processor time of all the threads of the editor's process, read from
    // outside, so the measuring costs the editor nothing. The process must still be running.
    clockid_t clock{};
    clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock);
    const auto used = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return 1e3 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
    };
    // Read after the long wait, so the work of starting up is left out.
    const double before = used();
    for (auto _ : state)
        std::this_thread::sleep_for(1s);
    // Each turn lasts about a second, so dividing by the turns gives milliseconds per second: 0.3
    // ms used over 3 turns is 0.1.
    budgetFigure(state, (used() - before) / static_cast<double>(state.iterations()), 0.1, "ms/s");
    stop(process);
}
BENCHMARK(ProcessorTimeWhileIdle)->Iterations(3);

// Counts the paint events of the widget it is installed on. It returns false so that the widget
// still receives them and paints.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    std::size_t paints = 0;
};

/// The main window, filling a screen of 1920 x 1080.
struct FullScreenEditor : Installation {
    FullScreenEditor()
    {
        HabillerApplication();
        window.setGeometry(0, 0, 1920, 1080);
        window.show();
        // Keys and repaints are only worth timing on a window that is really on the screen.
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("the window does not appear");
    }

    /// From a fret key in the middle of the score to the end of the repaint.
    double millisecondsPerKey(cPartition score)
    {
        window.PartitionCourante.Remplacer(std::move(score));
        // Reached from below, the line stands at the top of the view, with as many of its tracks as fit.
        window.PartitionCourante.AllerMesure(MaxMesures);
        window.PartitionCourante.AllerMesure(window.PartitionCourante.NbMesures() / 2);
        // Lets the repaints caused by the new score and the two moves finish, so that they are
        // neither timed nor counted below.
        QTest::qWait(300);
        PaintCounter counter;
        window.findChild<QWidget*>("PaintBox_Partition")->installEventFilter(&counter);
        std::vector<double> figures;
        // The digits 0 to 9 are typed in rotation. The odd count makes the median one measured
        // key.
        for (int key = 0; key < 201; ++key)
            figures.push_back(millisecondsOf([&] {
                QTest::keyClick(window.focusWidget(), static_cast<char>('0' + key % 10));
                // A widget's update is only posted by the key; delivering it here brings the
                // repaint inside the timed call.
                QApplication::sendPostedEvents();
            }));
        // Fewer paints than keys means that some key was timed without its repaint, which would
        // make the figure too good.
        if (counter.paints < figures.size())
            throw std::runtime_error("the figures leave the repaint out");
        return median(figures);
    }

    cTextes texts;
    // Declared last because it is built from `config` and `texts`, and so is destroyed before
    // them.
    TMainForm window{config, texts};
};

// One iteration suffices, since the editor times 201 keys itself. Loading the score and waiting
// fall in the loop's own time, which the reporter ignores when a figure is given.
void FretKeyToRepaint(benchmark::State& state)
{
    FullScreenEditor editor;
    for (auto _ : state)
        budgetFigure(state, editor.millisecondsPerKey(longScore()), 8, "ms");
}
BENCHMARK(FretKeyToRepaint)->Iterations(1);

void FretKeyOnLargestInTheMultitrackView(benchmark::State& state)
{
    FullScreenEditor editor;
    editor.window.Executer(TAction::Affichage_Vue_Multipiste);
    for (auto _ : state)
        budgetFigure(state, editor.millisecondsPerKey(largestScore()), 8, "ms");
}
BENCHMARK(FretKeyOnLargestInTheMultitrackView)->Iterations(1);

// Types the same keys in a long and a short score. A ratio near 1 means that the cost of a key
// does not depend on the length; 7.5 ms against 5 ms is the limit of 1.5.
void FretKeyOnLongAgainst32Bars(benchmark::State& state)
{
    FullScreenEditor editor;
    std::vector<double> ratios;
    for (auto _ : state)
        ratios.push_back(editor.millisecondsPerKey(longScore()) / editor.millisecondsPerKey(longScore(32)));
    budgetFigure(state, median(ratios), 1.5, "times");
}
BENCHMARK(FretKeyOnLongAgainst32Bars)->Iterations(3);

void InsertingABarInLongInTheMultitrackView(benchmark::State& state)
{
    constexpr int Turns = 11;
    FullScreenEditor editor;
    editor.window.Executer(TAction::Affichage_Vue_Multipiste);
    // Leaves room for exactly the bars inserted below, so the last insertion reaches `MaxMesures`.
    // A second iteration would start from a full score, hence the single one.
    editor.window.PartitionCourante.Remplacer(longScore(MaxMesures - Turns));
    std::vector<double> figures;
    for (auto _ : state)
        for (int turn = 0; turn < Turns; ++turn)
            figures.push_back(millisecondsOf([&] {
                editor.window.Executer(TAction::Bar_Insert);
                QApplication::sendPostedEvents();
            }));
    budgetFigure(state, median(figures), 50, "ms");
}
BENCHMARK(InsertingABarInLongInTheMultitrackView)->Iterations(1);

void OpeningLongToItsFirstPaint(benchmark::State& state)
{
    FullScreenEditor editor;
    const fs::path file = editor.folder / "long.fw3";
    if (!EcrireFichier(file, longScore()))
        state.SkipWithError("cannot write the score");
    // Opening may only post its updates, so they are delivered here, and `repaint` then draws at
    // once without waiting for the event loop. The loop's mean time per turn is what is compared
    // with the budget.
    for (auto _ : state) {
        OuvrirFichier(editor.window, file);
        QApplication::sendPostedEvents();
        editor.window.repaint();
    }
    budgetMilliseconds(state, 250);
}
BENCHMARK(OpeningLongToItsFirstPaint)->Iterations(5);

/// Notes the longest time the event loop went without turning while the editor worked.
class StallWatch {
public:
    StallWatch()
    {
        // The timer can tick only when the event loop turns, so a gap between two notes shows how
        // long the loop was away. An idle loop gives gaps of about 2 ms, a blocked one the length
        // of the block.
        ticks.callOnTimeout([this] { note(); });
        ticks.start(std::chrono::milliseconds(2));
        clock.start();
    }

    /// Counts a piece of work driven from the loop's own thread as one turn of it.
    template <class Work>
    void during(Work work)
    {
        // Closes the gap before the work, so that the two are weighed apart; the second note then
        // spans the work and its repaint.
        note();
        work();
        QApplication::sendPostedEvents();
        note();
    }

    double longestMilliseconds() const { return longest; }

private:
    void note()
    {
        // With `last` at 40 ms, a note at 165 ms makes a gap of 125 ms.
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    }

    QTimer ticks;
    QElapsedTimer clock;
    double last = 0;
    double longest = 0;
};

/// Largest in the multitrack view, written to its file for the editor to open.
struct LargestEditor : FullScreenEditor {
    LargestEditor()
    {
        window.Executer(TAction::Affichage_Vue_Multipiste);
        if (!EcrireFichier(file, largestScore()))
            throw std::runtime_error("cannot write the score");
    }

    void open()
    {
        OuvrirFichier(window, file);
        QApplication::sendPostedEvents();
        window.repaint();
    }

    const fs::path file = folder / "largest.fw3";
};

/// Opening may take as long as the reader's own budget.
void OpeningLargestToItsFirstPaint(benchmark::State& state)
{
    LargestEditor editor;
    for (auto _ : state)
        editor.open();
    budgetMilliseconds(state, 1500);
}
BENCHMARK(OpeningLargestToItsFirstPaint)->Iterations(3);

/// Once open, largest is scrolled page by page and bar by bar, edited and played, and the window never stops
/// answering for longer than a user would notice.
void LongestStallOnLargestScrollingEditingPlaying(benchmark::State& state)
{
    LargestEditor editor;
    double stall = 0;
    for (auto _ : state) {
        editor.open();
        QTest::qWait(200);
        // Created after opening and settling, so neither counts as a stall.
        StallWatch watch;
        QWidget* view = editor.window.focusWidget();
        for (int page = 0; page < 100; ++page)
            watch.during([&] { QTest::keyClick(view, Qt::Key_PageDown); });
        for (int bar = 0; bar < 100; ++bar)
            watch.during([&] { editor.window.Executer(TAction::Bar_Next); });
        watch.during([&] { editor.window.Executer(TAction::Bar_Last); });
        watch.during([&] { editor.window.Executer(TAction::Bar_First); });
        for (int key = 0; key < 50; ++key)
            watch.during([&] {
                QTest::keyClick(view, Qt::Key_Down);
                QTest::keyClick(view, static_cast<char>('0' + key % 10));
            });
        cPartition& score = editor.window.PartitionCourante;
        cPartition cut;
        // The range includes both ends, so this cuts one bar; the paste that follows puts one
        // back.
        watch.during([&] { cut = score.CouperMesures({512, 512}); });
        watch.during([&] { score.CollerMesures(cut, TModeCollage::Inserer, 1); });
        editor.window.Executer(TAction::Lecture_JouerDebut);
        // Waiting runs the event loop, so here the timer's own ticks find the stalls. The first
        // tick also covers the command that starts the playing.
        QTest::qWait(3000);
        editor.window.ArreterLecture();
        stall = watch.longestMilliseconds();
    }
    budgetFigure(state, stall, 100, "ms");
}
BENCHMARK(LongestStallOnLargestScrollingEditingPlaying)->Iterations(1);

/// Runs a command near the start of long, where the most bars have to move, up to the end of the repaint.
void BarCommandOnLong(benchmark::State& state, void (*command)(cPartition& score, const cPartition& clipboard))
{
    // The score is loaded this many bars short of `MaxMesures`, so pasting the clipboard fills it
    // exactly.
    constexpr int Bars = 100;
    FullScreenEditor editor;
    cPartition& score = editor.window.PartitionCourante;
    const cPartition clipboard = longScore(Bars);
    std::vector<double> figures;
    for (auto _ : state) {
        // A fresh score each turn keeps cuts and pastes from adding up. Loading, moving and
        // waiting stay outside the timed call.
        score.Remplacer(longScore(MaxMesures - Bars));
        score.AllerMesure(2);
        QTest::qWait(100);
        figures.push_back(millisecondsOf([&] {
            command(score, clipboard);
            QApplication::sendPostedEvents();
        }));
    }
    budgetFigure(state, median(figures), 50, "ms");
}

void insertBar(cPartition& score, const cPartition&)
{
    score.InsererMesure();
}

void cutBars(cPartition& score, const cPartition& clipboard)
{
    // Both ends are included: a clipboard of 100 bars gives 2 to 101, which is 100 bars.
    score.CouperMesures({2, clipboard.NbMesures() + 1});
}

void pasteBars(cPartition& score, const cPartition& clipboard)
{
    // A refused paste would be very quick and pass for a good figure, so it stops the run.
    if (!score.CollerMesures(clipboard, TModeCollage::Inserer, 1))
        throw std::runtime_error("the bars were not pasted");
}

BENCHMARK_CAPTURE(BarCommandOnLong, InsertingABar, insertBar)->Iterations(7);
BENCHMARK_CAPTURE(BarCommandOnLong, Cutting100Bars, cutBars)->Iterations(7);
BENCHMARK_CAPTURE(BarCommandOnLong, Pasting100Bars, pasteBars)->Iterations(7);

} // namespace
