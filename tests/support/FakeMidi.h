#pragma once

#include "platform/MidiSchedule.h"

#include <set>

/// A machine whose time passes only when the test says so, and whose devices write down what they get.
class FakeMidi : public platform::MidiSystem {
public:
    struct Heard {
        std::string device;
        int milliseconds = 0;
        platform::MidiMessage message;
    };

    std::vector<std::string> deviceNames{"Synth", "Keyboard", "Module"};
    std::set<std::string> busy;
    std::multiset<std::string> opened;
    std::vector<Heard> heard;
    int listings = 0;

    /// Sends the events and runs the timers that fall due meanwhile.
    void advance(int milliseconds);
    /// The same with the event loop stuck: no timer runs.
    void stall(int milliseconds);
    bool timersRunning() const;

    /// Takes what was heard, and gives the struck keys with their times: "40@0 45@500".
    std::string takeNotes();
    /// The number of notes that were struck and not released.
    int ringing() const { return static_cast<int>(keysDown.size()); }

    std::string defaultDevice() const override { return deviceNames.front(); }
    std::vector<std::string> devices() override { return ++listings, deviceNames; }
    void warmUp() override {}
    std::unique_ptr<platform::MidiOutput> open(const std::string& device) override;
    platform::MidiClock& clock() override { return schedule; }
    std::unique_ptr<platform::Timer> makeTimer(std::function<void()> onTick) override;

private:
    class Output;
    class Timer;

    int now = 0;
    platform::MidiSchedule schedule{
        [this] { return platform::MidiSchedule::TimePoint(std::chrono::milliseconds(now)); }};
    std::vector<Timer*> timers;
    std::set<std::pair<int, int>> keysDown;
};
