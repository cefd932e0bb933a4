/*
 * Checks the MIDI file parser on images built in memory: one with the oddities it must accept,
 * then faulty and truncated ones with the reason it must give for each.
 */
#include "platform/MidiFileReader.h"
#include "support/MidiFiles.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// clang-format off
const Bytes Events = namedTrack("Lead", {
    0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,
    0, 0xF0, 3, 0x7E, 0x09, 0xF7, // system exclusive
    0, 0xC1, 25,
    0, 0x91, 60, 100,
    48, 60, 0,                    // running status
    0, 0xFF, 0x7F, 2, 0x90, 0x90, // an unknown meta event
    0x81, 0x10, 62, 90,           // a delta of 144, and the status runs on
    0, 0xFF, 0x58, 4, 6, 3, 24, 8,
});
// clang-format on

} // namespace

TEST(MidiFileReader, TakesWhatRealFilesHold)
{
    // An unknown chunk comes first, the track has no end mark, and rubbish follows it.
    std::string bytes = midiFile(0, {Events}, 96) + "rubbish";
    // Placing the chunk before the first "MTrk" puts it between the header and the track.
    bytes.insert(bytes.find("MTrk"), midiChunk("XFIH", {1, 2, 3}));
    const MidiFileContents file = parseMidiFile(bytes);

    ASSERT_EQ(file.fault, MidiFileFault::None);
    const MidiFileTrack& track = file.tracks.at(0);
    EXPECT_EQ(track.name, "Lead");
    // Times are scaled from 96 to 480 ticks a quarter, a factor of 5: 48 becomes 240, and 48 + 144
    // = 192 becomes 960.
    const std::vector<TimedMidiMessage> expected{
        {0, {0xC1, 25}}, {0, {0x91, 60, 100}}, {240, {0x91, 60, 0}}, {960, {0x91, 62, 90}}};
    EXPECT_EQ(track.messages, expected);
    EXPECT_EQ(track.tempos.at(0).microseconds, 500'000);
    // The denominator is stored as a power of two, so 3 means eighths.
    const auto [tick, numerator, power] = track.signatures.at(0);
    EXPECT_EQ(std::tuple(tick, numerator, power), std::tuple(960, 6, 3));
}

TEST(MidiFileReader, SaysWhyItRefusesAFile)
{
    // The damaged ones include a data byte with no status before it, a status byte where data is
    // due, a delta longer than four bytes, and a name longer than its track.
    const std::pair<std::string, MidiFileFault> cases[] = {
        {midiFile(2, {Events}), MidiFileFault::UnsupportedFormat},
        {midiFile(1, {Events}, 0xE728), MidiFileFault::TimedInFrames},
        {midiFile(1, {Events}, 0), MidiFileFault::Damaged},
        {midiFile(1, {}), MidiFileFault::Damaged},
        {midiFile(1, {{0, 60, 100}}), MidiFileFault::Damaged},
        {midiFile(1, {{0, 0x90, 60, 0x90}}), MidiFileFault::Damaged},
        {midiFile(1, {{0x80, 0x80, 0x80, 0x80, 0, 0xC0, 1}}), MidiFileFault::Damaged},
        {midiFile(1, {{0, 0xFF, 0x03, 0xFF, 0xFF, 0xFF, 0x7F}}), MidiFileFault::Damaged},
    };
    for (const auto& [bytes, fault] : cases)
        EXPECT_EQ(parseMidiFile(bytes).fault, fault) << testing::PrintToString(bytes);

    const std::string whole = midiFile(1, {Events, Events});
    // Even a cut exactly between the two tracks must be noticed, as the header announces two.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(parseMidiFile(whole.substr(0, size)).fault, MidiFileFault::Damaged) << size;
}
