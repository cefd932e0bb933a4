#pragma once

#include "platform/MidiSystem.h"

#include <array>
#include <bitset>
#include <map>
#include <optional>

namespace platform {

/// A clock without a thread: it sends what is due whenever `dispatch` is called.
///
/// Every time is worked out from the last tempo change, never from the previous event, so lateness does not add up.
class MidiSchedule : public MidiClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit MidiSchedule(std::function<TimePoint()> now) : now(std::move(now)) {}

    void dispatch();
    /// When `dispatch` next has something to do.
    std::optional<TimePoint> nextDue() const;

    void start(double position) override;
    void stop() override;
    double position() const override;
    bool drained() const override { return queue.empty(); }
    void setTempo(double quartersPerMinute) override;
    void setSpeed(double factor) override;
    void put(MidiOutput& output, TimedMidiMessage event) override;
    void putTempo(double tick, double quartersPerMinute) override;
    void sendNow(MidiOutput& output, MidiMessage message) override;

private:
    /// A message, or a tempo when there is no output.
    struct Entry {
        MidiOutput* output = nullptr;
        MidiMessage message;
        double tempo = 0;
    };

    /// What a stop has to undo.
    struct ChannelState {
        std::bitset<128> keys;
        bool bent = false;
        bool sustained = false;
    };

    double ticksPerSecond() const { return tempo * speed * ticksPerQuarter / 60; }
    TimePoint timeOf(double tick) const;
    void anchorHere();

    std::function<TimePoint()> now;
    std::multimap<double, Entry> queue;
    std::map<MidiOutput*, std::array<ChannelState, 16>> states;
    bool running = false;
    TimePoint anchorTime;
    double anchorTick = 0;
    double tempo = 120;
    double speed = 1;
};

} // namespace platform
