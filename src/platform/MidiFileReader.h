#pragma once

// Reading standard MIDI files. Every time is given in ticks of 480 to a quarter note, whatever the file's resolution.

#include "platform/MidiMessage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MidiTempo {
    double tick = 0;
    int microseconds = 0; ///< of a quarter note, as the file has it: it may be 0
};

/// As the file has it, sensible or not.
struct MidiTimeSignature {
    double tick = 0;
    int numerator = 0;
    int denominatorPower = 0; ///< of two
};

/// Each list is in the order of time.
struct MidiFileTrack {
    std::optional<std::string> name; ///< the first one
    std::vector<TimedMidiMessage> messages;
    std::vector<MidiTempo> tempos;
    std::vector<MidiTimeSignature> signatures;
};

enum class MidiFileFault { None, Damaged, UnsupportedFormat, TimedInFrames };

struct MidiFileContents {
    MidiFileFault fault = MidiFileFault::None;
    int format = 0;                    ///< 0 or 1, unless that is the fault
    std::vector<MidiFileTrack> tracks; ///< at least one, and none with a fault
};

/// Later events are all given this time, so that a tick always fits an `int`.
constexpr double lastMidiTick = 1e9;

/// Takes any bytes. Unknown chunks, system-exclusive messages and other meta events are passed over.
MidiFileContents parseMidiFile(std::string_view bytes);

} // namespace platform
