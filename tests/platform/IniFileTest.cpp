/*
 * Checks INI parsing and writing on text in memory: which values count as integers, what a write
 * leaves untouched, and how strings survive a round trip.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

using platform::IniFile;

TEST(IniFile, AnythingButAnIntegerGivesTheDefault)
{
    // Hexadecimal may start with 0x or $, and quotes are dropped. The eleven-digit number doesn't
    // fit an int, so it gives the default 7.
    const std::pair<std::string, int> values[] = {{"12", 12},         {" -3 ", -3}, {"0x1f", 31}, {"$FF", 255},
                                                  {"\"8\"", 8},       {"", 7},      {"1.5", 7},   {"12px", 7},
                                                  {"99999999999", 7}, {"0x", 7}};
    for (const auto& [text, number] : values)
        EXPECT_EQ(IniFile::fromText("[ main ]\n KEY =" + text).readInt("Main", "Key", 7), number) << text;
    EXPECT_EQ(IniFile::fromText("[Other]\nKey=1\n[Main]\n;Key=2").readInt("Main", "Key", 7), 7);
}

TEST(IniFile, WritingChangesOnlyWhatIsWritten)
{
    IniFile file = IniFile::fromText("; mine\n[A]\nold=1\nforeign = x\n\n[B]\nold=2");
    // Names match without regard to case, and the line takes the new spelling.
    file.writeInt("a", "Old", 5);
    file.writeBool("A", "New", true);
    file.writeString("C", "Text", "é");

    EXPECT_EQ(file.text(), "; mine\r\n[A]\r\nOld=5\r\nforeign = x\r\nNew=1\r\n\r\n[B]\r\nold=2\r\n[C]\r\nText=é\r\n");
}

TEST(IniFile, AStringComesBackAsWrittenAndStaysOnItsLine)
{
    const std::pair<const char*, const char*> values[] = {
        {"  indented ", "  indented "}, {"\"quoted\"", "\"quoted\""}, {"a=b;c", "a=b;c"}, {"a\n[B]", "a [B]"}};
    for (const auto& [written, read] : values) {
        IniFile file = IniFile::fromText("");
        // Without replacing the line break, "[B]" would come back as a section of its own.
        file.writeString("A", "Key", written);
        EXPECT_EQ(IniFile::fromText(file.text()).readString("A", "Key"), read);
    }
}
