/*
 * Builds a standard MIDI file in memory. Each MidiTrackWriter appends its events to a byte string
 * as they are written, storing the distance from the event before, so events must come in order of
 * time. The chunk header and end mark are added to a copy on request, and midiFileBytes joins the
 * chunks behind a file header.
 */
#include "platform/MidiFileWriter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr char metaEvent = '\xFF';
constexpr char metaName = 0x03;
constexpr char metaEndOfTrack = 0x2F;
constexpr char metaTempo = 0x51;
constexpr char metaTimeSignature = 0x58;

std::string bigEndian(std::size_t value, int size)
{
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(value >> (8 * size));
    return bytes;
}

/// Seven bits a byte, the high bit set on all but the last.
void appendVariableLength(std::string& bytes, std::size_t value)
{
    // 200 becomes 0x81 0x48. Leading zero groups are left out but inner ones are kept: 16384
    // becomes 0x81 0x80 0x00. Four bytes hold at most 0x0FFFFFFF.
    for (int shift = 21; shift > 0; shift -= 7)
        if (value >> shift)
            bytes += static_cast<char>(0x80 | (value >> shift & 0x7F));
    bytes += static_cast<char>(value & 0x7F);
}

} // namespace

void MidiTrackWriter::writeDelta(double tick)
{
    // Positions are rounded, not distances, so the error does not add up: ticks 10.4 and 20.8 are
    // written as 10 and then 11 more.
    const long delta = std::max(0L, std::lrint(tick) - lastTick);
    appendVariableLength(bytes, static_cast<std::size_t>(delta));
    lastTick += delta;
}

void MidiTrackWriter::write(TimedMidiMessage event)
{
    writeDelta(event.tick);
    bytes += static_cast<char>(event.message.status);
    bytes += static_cast<char>(event.message.data1);
    if (event.message.size() > 2)
        bytes += static_cast<char>(event.message.data2);
}

void MidiTrackWriter::writeMeta(double tick, char type, std::string_view data)
{
    writeDelta(tick);
    bytes += {metaEvent, type};
    appendVariableLength(bytes, data.size());
    bytes += data;
}

void MidiTrackWriter::writeName(std::string_view name)
{
    writeMeta(0, metaName, name);
}

void MidiTrackWriter::writeTempo(double tick, int quartersPerMinute)
{
    // 120 gives 500000 microseconds; 3 would give 20000000 and is held to 16777215. The tempo
    // divides, so it must not be 0.
    const int microseconds = std::clamp(60'000'000 / quartersPerMinute, 1, 0xFFFFFF);
    writeMeta(tick, metaTempo, bigEndian(static_cast<std::size_t>(microseconds), 3));
}

void MidiTrackWriter::writeTimeSignature(double tick, int numerator, int denominator)
{
    constexpr char clocksPerClick = 24;
    constexpr char thirtySecondsPerQuarter = 8;
    // The denominator is stored as a power of two: 8 is written as 3.
    const std::string data{static_cast<char>(numerator), static_cast<char>(std::lrint(std::log2(denominator))),
                           clocksPerClick, thirtySecondsPerQuarter};
    writeMeta(tick, metaTimeSignature, data);
}

std::string MidiTrackWriter::chunk() const
{
    // No time since the last event, then the mark and a data length of 0; these four bytes count
    // in the chunk's length.
    const std::string end{0, metaEvent, metaEndOfTrack, 0};
    return "MTrk" + bigEndian(bytes.size() + end.size(), 4) + bytes + end;
}

std::string midiFileBytes(int ticksPerQuarter, std::span<const MidiTrackWriter> tracks)
{
    constexpr std::size_t format = 1;
    const std::string header =
        bigEndian(format, 2) + bigEndian(tracks.size(), 2) + bigEndian(static_cast<std::size_t>(ticksPerQuarter), 2);
    std::string file = "MThd" + bigEndian(header.size(), 4) + header;
    for (const MidiTrackWriter& track : tracks)
        file += track.chunk();
    return file;
}

} // namespace platform
