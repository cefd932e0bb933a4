// The real synthesiser, wave output and JACK port, heard through SDL's disk driver and jack_midi_dump.

#include "platform/MidiSystem.h"
#include "platform/Wave.h"
#include "support/Sound.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <gmock/gmock.h>

using namespace platform;

namespace {

// Milliseconds, as an upper bound only: a wait ends as soon as its condition holds.
constexpr int patience = 60'000;

struct SoundCardOutput : testing::Test {
    // As a member it exists before the test body runs, hence before the test opens a sound device.
    const SoundRecording recording;
};

/// Half a second of 220 Hz, in 8 bits at 8000 samples a second.
std::string waveOfA()
{
    // The length is given because the header contains zero bytes, at which a string built from the
    // literal alone would end.
    std::string image("RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0",
                      44);
    // Eight-bit samples are unsigned with silence at 128, so the amplitude of 60 keeps them
    // between 68 and 188.
    for (int sample = 0; sample < 4000; ++sample)
        image += static_cast<char>(std::lround(128 + 60 * std::sin(2 * M_PI * 220 * sample / 8000)));
    return image;
}

TEST_F(SoundCardOutput, TheSynthesiserSoundsABentNoteAtItsPitch)
{
    const auto system = makeMidiSystem();
    const auto output = system->open(system->defaultDevice());
    ASSERT_TRUE(output);
    // A bend range of 8 semitones, and a bend of a quarter of that.
    for (const MidiMessage message :
         {MidiMessage{0xC0, 24}, {0xB0, 100, 0}, {0xB0, 101, 0}, {0xB0, 6, 8}, {0xE0, 0, 80}, {0x90, 55, 110}})
        system->clock().sendNow(*output, message);
    // Controllers 100 and 101 select the bend range before controller 6 sets it to 8. The bend is
    // 16 of 64 steps above the centre, a quarter, so key 55 sounds 2 semitones higher.
    EXPECT_EQ(recording.firstKey(), 57);
    system->clock().stop();
}

TEST_F(SoundCardOutput, AWavePlaysInTheBackgroundToItsEnd)
{
    Wave wave;
    ASSERT_TRUE(wave.load(waveOfA()));
    EXPECT_FALSE(wave.playing());
    wave.play();
    // 220 Hz is the A of key 57.
    EXPECT_EQ(recording.firstKey(), 57);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wave.playing(); }, patience));
}

TEST_F(SoundCardOutput, WhatIsNoWaveLeavesTheSoundEmpty)
{
    Wave wave;
    ASSERT_TRUE(wave.load(waveOfA()));
    EXPECT_FALSE(wave.loadFile("no such file.wav"));
    EXPECT_FALSE(wave.load(waveOfA().substr(0, 30)));
    // The good wave loaded first must not survive the failed loads, so there is nothing to start.
    wave.play();
    EXPECT_FALSE(wave.playing());
}

TEST_F(SoundCardOutput, WithoutASoundCardAllGoesOnSilentlyAfterOneLine)
{
    // SDL chooses its driver when audio is initialised, so this has to come before the system is
    // made. No driver has this name, so opening the sound fails.
    qputenv("SDL_AUDIODRIVER", "none");
    testing::internal::CaptureStderr();
    {
        const auto system = makeMidiSystem();
        EXPECT_EQ(system->devices().front(), system->defaultDevice());
        const auto output = system->open(system->defaultDevice());
        Wave wave;
        wave.load(waveOfA());
        // The second round shows that the line isn't repeated, and that a wave still comes to its
        // end without a card.
        for (int attempt = 0; attempt < 2; ++attempt) {
            output->send({0x90, 60, 100});
            wave.play();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !wave.playing(); }, patience));
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Fretwright: no sound card[^\n]*\n"));
}

/// A program that runs for as long as this lives.
struct Running : QProcess {
    Running(const QString& program, const QStringList& arguments) { start(program, arguments); }
    ~Running() override
    {
        terminate();
        // Waiting lets the program close down by itself; a QProcess destroyed while still running
        // kills it.
        waitForFinished();
    }
};

TEST(JackPort, IsListedAndReceivesTheNotes)
{
    // The process number keeps test runs at the same time from sharing a server.
    const QString serverName = "fretwright-test-" + QString::number(QCoreApplication::applicationPid());
    // Set before anything starts, because the child processes inherit these variables and the JACK
    // library in this process reads them.
    qputenv("JACK_DEFAULT_SERVER", serverName.toUtf8());
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");
    qputenv("JACK_NO_START_SERVER", "1");
    const Running server("jackd", {"--no-realtime", "--sync", "-n", serverName, "-d", "dummy"});
    ASSERT_EQ(QProcess::execute("sh", {"-c", "jack_wait --wait --timeout 60 >/dev/null 2>&1"}), 0);
    // Output into a pipe is normally held back in blocks; stdbuf makes each line arrive as it is
    // written. Declared after the server, the monitor is also ended before it.
    Running monitor("stdbuf", {"-oL", "jack_midi_dump"});

    const auto system = makeMidiSystem();
    EXPECT_FALSE(system->open("no such port"));
    const std::string port = "midi-monitor:input";
    ASSERT_TRUE(QTest::qWaitFor([&] { return system->devices().back() == port; }, patience));

    // The monitor's port exists a moment before it listens.
    QByteArray dump;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Each attempt opens the port and sends again, since notes sent before the monitor
            // listens are lost. The dump gathers the output of all attempts.
            const auto output = system->open(port);
            if (!output)
                return false;
            output->send({0xC1, 25});
            output->send({0x91, 64, 95});
            monitor.waitForReadyRead(1000);
            dump += monitor.readAllStandardOutput();
            // The monitor prints hexadecimal: 19 is program 25, 40 is key 64 and 5f is velocity
            // 95.
            return dump.contains(" c1 19\n") && dump.contains("91 40 5f");
        },
        patience))
        << dump.toStdString();
}

} // namespace
