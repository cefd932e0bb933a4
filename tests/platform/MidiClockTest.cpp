/*
 * Checks the MIDI clock and timer. The Clock tests use simulated time: events are put at tick
 * positions, advance() moves the time on, and the fake machine notes the millisecond at which each
 * one is heard. The threaded tests run the real implementations and check order and thread, not
 * exact times.
 */
#include "platform/MidiThreads.h"
#include "support/FakeMidi.h"

#include <QCoreApplication>
#include <QTest>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

namespace {

MidiMessage noteOn(int key)
{
    return MidiMessage::make(MidiKind::NoteOn, 1, key, 100);
}

/// At the initial tempo a quarter note, 480 ticks, lasts 500 ms.
struct Clock : testing::Test {
    FakeMidi machine;
    MidiClock& clock = machine.clock();
    std::unique_ptr<MidiOutput> output = machine.open("Synth");
};

TEST_F(Clock, ALateEventGoesOutAtOnceAndShiftsNoOther)
{
    clock.put(*output, {480, noteOn(2)});
    clock.put(*output, {480, noteOn(3)});
    clock.start(0);
    machine.advance(300);
    // At 300 ms the position is already tick 288, so tick 10 is late and sounds at once. Tick 960
    // still comes at 1000 ms.
    clock.put(*output, {10, noteOn(1)});
    clock.put(*output, {960, noteOn(4)});
    machine.advance(1000);
    EXPECT_EQ(machine.takeNotes(), "1@300 2@500 3@500 4@1000");
    EXPECT_TRUE(clock.drained());
}

TEST_F(Clock, TempoAndSpeedChangeThePaceAndNeverThePosition)
{
    for (const int quarter : {1, 2, 3})
        clock.put(*output, {480.0 * quarter, noteOn(quarter)});
    clock.putTempo(960, 30);
    clock.start(0);
    machine.advance(250);
    // From tick 240 a quarter lasts 1000 ms, which puts 480 at 750 ms and 960 at 1750 ms. There
    // the tempo drops to 30, and the next 1000 ms cover 240 ticks, up to 1200.
    clock.setTempo(60);
    EXPECT_DOUBLE_EQ(clock.position(), 240);
    machine.advance(2500);
    clock.putTempo(0, 30);
    // Double speed halves the 2000 ms quarter, so the 240 ticks left to 1440 take 500 ms: 2750 +
    // 500 = 3250.
    clock.setSpeed(2);
    EXPECT_DOUBLE_EQ(clock.position(), 1200);
    machine.advance(1000);
    EXPECT_EQ(machine.takeNotes(), "1@750 2@1750 3@3250");
}

TEST_F(Clock, StoppingDropsTheQueueAndUndoesNotesPedalAndBend)
{
    // Key 45 is already released and the last bend is centred, so stopping must undo only key 40,
    // the pedal and the first bend.
    for (const MidiMessage message :
         {MidiMessage{0x92, 40, 90}, {0x92, 45, 90}, {0x82, 45, 0}, {0xB2, 64, 127}, {0xE3, 0, 80}, {0xE4, 0, 64}})
        clock.put(*output, {0, message});
    clock.put(*output, {480, noteOn(1)});
    clock.start(0);
    machine.heard.clear();
    clock.stop();
    clock.start(0);
    machine.advance(1000);

    std::vector<MidiMessage> sent;
    for (const FakeMidi::Heard& event : machine.heard)
        sent.push_back(event.message);
    EXPECT_EQ(sent, (std::vector<MidiMessage>{{0x82, 40, 0}, {0xB2, 64, 0}, {0xE3, 0, 64}}));
}

TEST(ThreadedClock, SendsInOrderFromItsOwnThreadWhileTheCallerIsBlocked)
{
    struct Recorder : MidiOutput {
        void send(MidiMessage message) override
        {
            keys.push_back(message.data1);
            if (message.data1 == 100)
                last.set_value();
        }
        std::vector<int> keys;
        std::promise<void> last;
    } recorder;

    const auto clock = makeThreadedClock();
    // This far event comes first, so the clock has to let earlier ones overtake it instead of
    // sleeping until it is due.
    clock->put(recorder, {1e9, noteOn(127)});
    clock->start(0);
    std::vector<int> expected;
    for (int key = 1; key <= 100; ++key) {
        clock->put(recorder, {20.0 + key, MidiMessage::make(MidiKind::NoteOff, 1, key)});
        clock->setTempo(200 + key);
        expected.push_back(key);
    }
    ASSERT_EQ(recorder.last.get_future().wait_for(60s), std::future_status::ready);
    // The messages sent were note-offs, so nothing is sounding and stopping adds no key to the
    // list.
    clock->stop();
    EXPECT_EQ(recorder.keys, expected);
}

TEST(ThreadedTimer, TicksOnTheCallersThreadWithoutPilingUpAndNotAfterStop)
{
    std::vector<std::thread::id> ticks;
    const auto timer = makeThreadedTimer([&] { ticks.push_back(std::this_thread::get_id()); });
    timer->start(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 3; }, 60'000));
    EXPECT_EQ(ticks.front(), std::this_thread::get_id());

    ticks.clear();
    // Some twenty periods pass while this thread is blocked, yet at most one tick may be waiting.
    std::this_thread::sleep_for(20ms);
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(ticks.size(), 1U);

    ticks.clear();
    std::this_thread::sleep_for(20ms);
    // A tick may already be posted at this point; it must not be delivered after the stop.
    timer->stop();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(ticks.empty());
}

} // namespace
