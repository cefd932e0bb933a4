/*
 * Keeps an INI file as sections of raw lines, each line paired with a folded key to search by.
 * Parsing, from a file or from text, fills the list; reads take the first match of section and key
 * and interpret the value only then. Writes replace or add one line, under a new heading if need
 * be, and leave the text of the others alone. Nothing reaches the disk until save joins the lines,
 * and that needs the target kept by the constructor.
 */
#include "platform/IniFile.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace platform {

namespace {

/// Room for the longest path the file system takes, so that a recent file deep in folders is not cut off.
constexpr std::size_t longestValue = 4095;

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Blanks are trimmed and ASCII letters raised; other bytes stay, so accented letters match only in
// the same case.
std::string folded(std::string_view name)
{
    std::string upper(trimmed(name));
    for (char& letter : upper)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return upper;
}

/// What a reader makes of the text after the equals sign.
std::string_view unquoted(std::string_view value)
{
    value = trimmed(value);
    // At least two characters, so that a lone quote is not taken for both ends of a pair.
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// None unless the whole text is a number that fits Integer: empty text and "12x" both fail.
template <class Integer>
std::optional<int> parseInteger(std::string_view digits, int base)
{
    Integer value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc{} && stop == end ? std::optional(static_cast<int>(value)) : std::nullopt;
}

} // namespace

IniFile::IniFile(std::filesystem::path path)
{
    const auto bytes = readFile(path);
    if (bytes)
        parse(*bytes);
    // Saving over a file that could not be read would lose all it holds.
    if (bytes || !isFile(path))
        target = std::move(path);
}

IniFile IniFile::fromText(std::string_view text)
{
    IniFile file;
    file.parse(text);
    return file;
}

void IniFile::parse(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    for (const std::string_view line : splitLines(text)) {
        const std::string_view content = trimmed(line);
        std::string key;
        // In "[Main]" the closing bracket is at 5, so the name is the 4 characters after the
        // first; without a closing bracket it is the rest of the line.
        if (content.starts_with('['))
            sections.push_back({folded(content.substr(1, content.find(']') - 1))});
        else if (const auto sign = content.find('='); sign != std::string_view::npos && !content.starts_with(';'))
            key = folded(content.substr(0, sign));
        // A heading is stored as the first line of the section it opens, and every line untrimmed,
        // so that text() gives them back.
        sections.back().lines.push_back({std::move(key), std::string(line)});
    }
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const auto home = std::ranges::find(sections, folded(section), &Section::name);
    if (home == sections.end())
        return std::string(fallback);
    const auto line = std::ranges::find(home->lines, folded(key), &Line::key);
    if (line == home->lines.end())
        return std::string(fallback);
    return std::string(unquoted(std::string_view(line->text).substr(line->text.find('=') + 1)).substr(0, longestValue));
}

int IniFile::readInt(std::string_view section, std::string_view key, int fallback) const
{
    // A missing key reads as empty text, which does not parse and so gives the fallback.
    const std::string value = folded(readString(section, key));
    // Unsigned parsing lets all 32 bits through: "$FFFFFFFF" becomes -1.
    for (const std::string_view prefix : {"0X", "$"})
        if (value.starts_with(prefix))
            return parseInteger<std::uint32_t>(value.substr(prefix.size()), 16).value_or(fallback);
    // from_chars takes a minus sign but no plus.
    return parseInteger<int>(value.starts_with('+') ? value.substr(1) : value, 10).value_or(fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const
{
    // Any number but 0 is true; a word such as "yes" gives the fallback.
    return readInt(section, key, fallback) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    std::string stored(value);
    std::ranges::replace_if(
        stored, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    // The reader takes off outer blanks and quotes; one more pair of quotes protects them.
    if (unquoted(stored) != stored)
        stored = '"' + stored + '"';
    Line line{folded(key), std::string(key) + '=' + stored};

    auto home = std::ranges::find(sections, folded(section), &Section::name);
    if (home == sections.end())
        home = sections.insert(home, {folded(section), {{"", '[' + std::string(section) + ']'}}});
    std::vector<Line>& lines = home->lines;
    if (const auto old = std::ranges::find(lines, line.key, &Line::key); old != lines.end()) {
        *old = std::move(line);
        return;
    }
    // The new line goes after the last one with text, so that blank lines before the next heading
    // stay at the end; if all are empty, it goes first.
    const auto lastUsed = std::find_if(lines.rbegin(), lines.rend(), [](const Line& l) { return !l.text.empty(); });
    lines.insert(lastUsed.base(), std::move(line));
}

void IniFile::writeInt(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeInt(section, key, value);
}

std::string IniFile::text() const
{
    std::string bytes;
    for (const Section& section : sections)
        for (const Line& line : section.lines)
            bytes.append(line.text).append("\r\n");
    return bytes;
}

bool IniFile::save() const
{
    return target && writeFileSafely(*target, text());
}

} // namespace platform
