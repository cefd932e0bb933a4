#pragma once

#include "platform/MidiMessage.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

/// One track of a standard MIDI file. An event earlier than the one before it is written at that one's time.
class MidiTrackWriter {
public:
    void write(TimedMidiMessage event);
    void writeName(std::string_view name);
    /// A tempo too slow for the three bytes is written as the slowest they hold.
    void writeTempo(double tick, int quartersPerMinute);
    void writeTimeSignature(double tick, int numerator, int denominator);

    /// The whole chunk, with its end mark.
    std::string chunk() const;

private:
    void writeDelta(double tick);
    void writeMeta(double tick, char type, std::string_view data);

    std::string bytes;
    long lastTick = 0;
};

/// The bytes of a file of format 1.
std::string midiFileBytes(int ticksPerQuarter, std::span<const MidiTrackWriter> tracks);

} // namespace platform
