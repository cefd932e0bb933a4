/*
 * Parses a standard MIDI file from memory into tracks of timed messages, tempos and signatures.
 * The header is checked first, then each track chunk is cut out and parsed through a Reader of its
 * own, so a bad length inside one cannot run into the next. Damage found at any depth is thrown as
 * Damaged and turned into a fault in parseMidiFile, which drops the tracks read so far.
 */
#include "platform/MidiFileReader.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double ticksPerQuarter = 480;
constexpr unsigned highBit = 0x80;
constexpr unsigned framesFlag = 0x8000;

enum Status : unsigned { SystemExclusive = 0xF0, Escape = 0xF7, Meta = 0xFF };
enum MetaType : unsigned { TrackName = 0x03, EndOfTrack = 0x2F, Tempo = 0x51, TimeSignature = 0x58 };

struct Damaged {};

/// Never reads past its bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool atEnd() const { return rest.empty(); }
    // Reads from a copy, so the position stays; at the end it throws like any other read.
    unsigned peek() const { return Reader(rest).number(1); }

    std::string_view take(std::size_t count)
    {
        if (count > rest.size())
            throw Damaged{};
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    /// High byte first.
    unsigned number(std::size_t size)
    {
        // The bytes 0x01 0xE0 give 1 * 256 + 224 = 480.
        unsigned value = 0;
        for (const char byte : take(size))
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    /// Seven bits to a byte, in at most four bytes.
    unsigned variableNumber()
    {
        // The bytes 0x81 0x48 give 1 * 128 + 72 = 200. A fourth byte that still has its high bit
        // set is damage.
        unsigned value = 0;
        for (int count = 0; count < 4; ++count) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & ~highBit);
            if (byte < highBit)
                return value;
        }
        throw Damaged{};
    }

    std::uint8_t dataByte()
    {
        if (peek() >= highBit)
            throw Damaged{};
        return static_cast<std::uint8_t>(number(1));
    }

private:
    std::string_view rest;
};

void keepMetaEvent(MidiFileTrack& track, double tick, unsigned type, std::string_view data)
{
    Reader reader(data);
    // Data too short for its type is passed over here rather than treated as damage.
    if (type == TrackName && !track.name)
        track.name = data.substr(0, data.find('\0'));
    else if (type == Tempo && data.size() >= 3)
        track.tempos.push_back({tick, static_cast<int>(reader.number(3))});
    else if (type == TimeSignature && data.size() >= 2)
        track.signatures.push_back({tick, static_cast<int>(reader.number(1)), static_cast<int>(reader.number(1))});
}

MidiFileTrack parseTrack(Reader reader, unsigned resolution)
{
    MidiFileTrack track;
    double fileTicks = 0;
    // Some writers keep the running status across meta events.
    unsigned runningStatus = 0;
    while (!reader.atEnd()) {
        fileTicks += reader.variableNumber();
        // The sum is kept in the file's own ticks and scaled afresh each time: at 96 to a quarter,
        // 48 becomes 240.
        const double tick = std::min(fileTicks * ticksPerQuarter / resolution, lastMidiTick);
        // A byte below 0x80 is already data and is left unread. With no status before it, the 0
        // falls through to Damaged.
        const unsigned status = reader.peek() >= highBit ? reader.number(1) : runningStatus;
        if (status == Meta) {
            const unsigned type = reader.number(1);
            // What follows the mark, its length byte included, can stay unread because this reader
            // holds a single chunk.
            if (type == EndOfTrack)
                break;
            keepMetaEvent(track, tick, type, reader.take(reader.variableNumber()));
        } else if (status == SystemExclusive || status == Escape) {
            reader.take(reader.variableNumber());
        } else if (status >= highBit && status < SystemExclusive) {
            runningStatus = status;
            MidiMessage message{static_cast<std::uint8_t>(status), reader.dataByte()};
            if (message.size() == 3)
                message.data2 = reader.dataByte();
            track.messages.push_back({tick, message});
        } else {
            throw Damaged{};
        }
    }
    return track;
}

MidiFileContents parse(Reader reader)
{
    if (reader.take(4) != "MThd")
        throw Damaged{};
    // A header longer than the three numbers is skipped whole by its stated length.
    Reader header(reader.take(reader.number(4)));
    MidiFileContents file{.format = static_cast<int>(header.number(2))};
    const unsigned trackCount = header.number(2);
    const unsigned resolution = header.number(2);
    if (file.format > 1)
        return {MidiFileFault::UnsupportedFormat, file.format};
    if (resolution & framesFlag)
        return {MidiFileFault::TimedInFrames};
    // The resolution divides every tick, so it must not be 0.
    if (resolution == 0 || trackCount == 0)
        throw Damaged{};

    // Other chunks do not count towards the total. A file with fewer tracks than it promises runs
    // out of bytes, and take throws.
    while (file.tracks.size() < trackCount) {
        const bool isTrack = reader.take(4) == "MTrk";
        const Reader chunk(reader.take(reader.number(4)));
        if (isTrack)
            file.tracks.push_back(parseTrack(chunk, resolution));
    }
    return file;
}

} // namespace

MidiFileContents parseMidiFile(std::string_view bytes)
{
    try {
        return parse(Reader(bytes));
    } catch (const Damaged&) {
        return {MidiFileFault::Damaged};
    }
}

} // namespace platform
