/*
 * Measures the delay from a key to the first note sent, the evenness of a minute of playing, and
 * the export to a MIDI file. A wrapper around the real MIDI system stamps each note-on as it is
 * sent, and the session gives that wrapper to a main window loaded with the long score. The
 * benchmarks drive the window, stop it, and only then turn the stamps into a percentile. The
 * export uses none of this.
 */
#include "Budget.h"
#include "midi/engine/uMidi.h"
#include "midi/files/uExportMIDI.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "shell/Main.h"
#include "support/Scores.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

using Now = std::chrono::steady_clock;

double millisecondsBetween(Now::time_point from, Now::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// The real clock, timers and synthesiser, noting when each note reaches the device.
class TimedSystem : public platform::MidiSystem {
public:
    std::string defaultDevice() const override { return real->defaultDevice(); }
    std::vector<std::string> devices() override { return real->devices(); }
    void warmUp() override { real->warmUp(); }
    platform::MidiClock& clock() override { return real->clock(); }
    std::unique_ptr<platform::Timer> makeTimer(std::function<void()> onTick) override
    {
        return real->makeTimer(std::move(onTick));
    }
    std::unique_ptr<platform::MidiOutput> open(const std::string& device) override
    {
        // Every device opened shares the one list of attacks by reference, so the system must
        // outlive its outputs.
        return std::make_unique<Output>(real->open(device), attacks);
    }

    /// To be read while the clock is stopped.
    std::deque<Now::time_point> attacks;

private:
    struct Output : platform::MidiOutput {
        Output(std::unique_ptr<MidiOutput> device, std::deque<Now::time_point>& attacks)
            : device(std::move(device)), attacks(attacks)
        {
        }
        void send(platform::MidiMessage message) override
        {
            // Sent first and stamped afterwards, so the time the device takes to accept the
            // message is part of the delay.
            device->send(message);
            if (message.kind() == platform::MidiKind::NoteOn)
                attacks.push_back(Now::now());
        }

        std::unique_ptr<MidiOutput> device;
        std::deque<Now::time_point>& attacks;
    };

    std::unique_ptr<MidiSystem> real = platform::makeMidiSystem();
};

// Unlike a sleep, this keeps timers, paints and posted events running while it waits.
void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The main window on the long score, all of it on port 1.
struct Session {
    Session()
    {
        cPartition score = longScore();
        for (cPiste& track : score.Pistes)
            track.Port = 1;
        window.PartitionCourante.Remplacer(std::move(score));
        window.show();
        // The warm-up and a second of event loop come before any key, so that their cost is not in
        // the first delay.
        window.Midi().Prechauffer();
        runEventLoop(std::chrono::seconds(1));
    }

    /// Milliseconds from the key to the first note at the device.
    double pressAndWaitForNote(Qt::Key key)
    {
        // Without this, the first entry would be a note of an earlier key.
        system.attacks.clear();
        const Now::time_point pressed = Now::now();
        QTest::keyClick(window.focusWidget(), key);
        // The note has this long to arrive. If none does, `at(0)` throws rather than give a false
        // figure.
        runEventLoop(std::chrono::milliseconds(60));
        window.Midi().Arreter();
        return millisecondsBetween(pressed, system.attacks.at(0));
    }

    cConfig config;
    cTextes texts;
    // The window's constructor receives ownership through the `unique_ptr`; this reference owns
    // nothing and serves to reach the attacks. It must be declared before the window.
    TimedSystem& system = *new TimedSystem;
    TMainForm window{config, texts, std::unique_ptr<TimedSystem>(&system)};
};

double percentile(std::vector<double> values, std::size_t percent)
{
    std::ranges::sort(values);
    // The division is in whole numbers: 30 values at 90 percent give index 27, the 28th smallest.
    // An empty list, or 100 percent, throws.
    return values.at(values.size() * percent / 100);
}

void keyToNote(benchmark::State& state, Qt::Key key, double budget)
{
    Session session;
    std::vector<double> delays;
    for ([[maybe_unused]] auto turn : state)
        delays.push_back(session.pressAndWaitForNote(key));
    budgetFigure(state, percentile(delays, 90), budget, "ms");
}

void FretKeyToDevice(benchmark::State& state)
{
    keyToNote(state, Qt::Key_5, 5);
}
BENCHMARK(FretKeyToDevice)->Iterations(30);

void PlayLongToFirstNote(benchmark::State& state)
{
    keyToNote(state, Qt::Key_Space, 30);
}
BENCHMARK(PlayLongToFirstNote)->Iterations(30);

/// Every note falls on a grid of eighths that starts with the first, so drift would show as lateness.
void LatenessOf99PercentOfAMinuteWhileRepainting(benchmark::State& state)
{
    Session session;
    session.window.Executer(TAction::Affichage_Vue_Multipiste);
    QTimer repaints;
    // `repaint` draws at once on the event loop's thread, about 60 times a second, so the playing
    // has to keep time against steady drawing.
    repaints.callOnTimeout([&] { session.window.repaint(); });
    repaints.start(std::chrono::milliseconds(16));
    for ([[maybe_unused]] auto turn : state) {
        session.window.Executer(TAction::Lecture_JouerDebut);
        runEventLoop(std::chrono::minutes(1));
        session.window.ArreterLecture();
    }

    // A minute has 60,000 ms and a beat two eighths: at a tempo of 120 an eighth lasts 250 ms.
    const double eighth = 30'000.0 / session.window.PartitionCourante.Tempo;
    std::vector<double> errors;
    // `remainder` gives the signed distance to the nearest grid line, so early and late notes both
    // count. With eighths of 250 ms, a note at 1003 ms is off by 3 and one at 998 ms by 2.
    for (const Now::time_point attack : session.system.attacks)
        errors.push_back(std::abs(std::remainder(millisecondsBetween(session.system.attacks.front(), attack), eighth)));
    budgetFigure(state, percentile(errors, 99), 1, "ms");
}
BENCHMARK(LatenessOf99PercentOfAMinuteWhileRepainting)->Iterations(1);

void ExportLongToMidi(benchmark::State& state)
{
    // Score and folder are made once, and each turn writes the same file name, so only the export
    // is timed.
    const cPartition score = longScore();
    const QTemporaryDir folder;
    for ([[maybe_unused]] auto turn : state)
        if (!ExporterMIDI(score, {}, platform::toPath(folder.filePath("long.mid"))))
            state.SkipWithError("the file was not written");
    budgetMilliseconds(state, 400);
}
BENCHMARK(ExportLongToMidi)->Iterations(5);

} // namespace
