#pragma once

// What the MIDI engine asks of the machine. These are interfaces so that a test can bring its own time and devices.

#include "platform/MidiMessage.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// An open device. Messages reach it through a clock, which never calls it from two threads at once.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    virtual void send(MidiMessage message) = 0;
};

/// Sends each message to its output when its time comes. Stop the clock before closing an output it has used.
class MidiClock {
public:
    static constexpr int ticksPerQuarter = 480;

    virtual ~MidiClock() = default;

    virtual void start(double position) = 0;
    /// Drops what is queued, silences every note and centres the pitch bend.
    virtual void stop() = 0;
    virtual double position() const = 0;
    /// Nothing is left to send.
    virtual bool drained() const = 0;

    /// Neither moves the position. The speed multiplies whatever tempo is in force.
    virtual void setTempo(double quartersPerMinute) = 0;
    virtual void setSpeed(double factor) = 0;

    /// Equal times keep their order. What is already due goes out at once, and delays nothing else.
    virtual void put(MidiOutput& output, TimedMidiMessage event) = 0;
    virtual void putTempo(double tick, double quartersPerMinute) = 0;
    /// Goes out before the call returns, whether or not the clock runs.
    virtual void sendNow(MidiOutput& output, MidiMessage message) = 0;
};

/// Calls back periodically on the thread that made it, and never after `stop`.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(std::chrono::milliseconds period) = 0;
    virtual void stop() = 0;
};

class MidiSystem {
public:
    virtual ~MidiSystem() = default;

    /// The name (UTF-8) of the first device, which is always there. Asking costs nothing.
    virtual std::string defaultDevice() const = 0;
    /// Every device. This asks the system's servers, which can be slow.
    virtual std::vector<std::string> devices() = 0;
    /// Starts, in the background, what would otherwise delay the first note.
    virtual void warmUp() = 0;
    /// Null when the device is gone or busy. The output must not outlive the system.
    virtual std::unique_ptr<MidiOutput> open(const std::string& device) = 0;

    virtual MidiClock& clock() = 0;
    virtual std::unique_ptr<Timer> makeTimer(std::function<void()> onTick) = 0;
};

/// The built-in synthesiser, then the ALSA and JACK ports. Making it loads nothing and starts no thread.
std::unique_ptr<MidiSystem> makeMidiSystem();

} // namespace platform
