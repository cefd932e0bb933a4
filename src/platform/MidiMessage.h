#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// The high half of a status byte.
enum class MidiKind : std::uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    KeyPressure = 0xA0,
    Control = 0xB0,
    Program = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
};

/// The high byte of a pitch bend that does not bend.
constexpr int pitchBendCentre = 64;

/// A channel message. Channels are counted from 1.
struct MidiMessage {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;

    /// Holds the data to 0..127: a larger byte would be read as the next status.
    static constexpr MidiMessage make(MidiKind kind, int channel, int data1, int data2 = 0)
    {
        const auto held = [](int value) {
            return static_cast<std::uint8_t>(value < 0 ? 0 : value > 127 ? 127 : value);
        };
        return {static_cast<std::uint8_t>(static_cast<int>(kind) + channel - 1), held(data1), held(data2)};
    }

    constexpr MidiKind kind() const { return static_cast<MidiKind>(status & 0xF0); }
    constexpr int channel() const { return (status & 0x0F) + 1; }
    /// How many bytes it takes on the wire.
    constexpr std::size_t size() const
    {
        return kind() == MidiKind::Program || kind() == MidiKind::ChannelPressure ? 2 : 3;
    }

    bool operator==(const MidiMessage&) const = default;
};

/// A message at a position of the clock, which counts 480 ticks to a quarter note.
struct TimedMidiMessage {
    double tick = 0;
    MidiMessage message;

    bool operator==(const TimedMidiMessage&) const = default;
};

} // namespace platform
