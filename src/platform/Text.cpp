/*
 * Converts text between Windows-1252 and Qt's UTF-16, splits it into lines, and converts paths by
 * way of Qt's file name encoding.
 */
#include "platform/Text.h"

#include <QFile>
#include <algorithm>

namespace platform {

namespace {

/// The code page is Latin-1, except for these 32 bytes from 0x80 on. Its five unused bytes stand for themselves.
constexpr std::u16string_view specialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char16_t firstSpecial = 0x80;
// A character's index plus 0x80 is its byte, so one missing entry would shift all that follow.
static_assert(specialCharacters.size() == 32);

bool isSpecial(char16_t code)
{
    return code >= firstSpecial && code < firstSpecial + specialCharacters.size();
}

} // namespace

QString fromWindows1252(std::string_view bytes)
{
    // Latin-1 gives each byte the code of the same number, so only 0x80 to 0x9F need replacing:
    // 0x80 has index 0 and becomes the euro sign.
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (QChar& character : text)
        if (isSpecial(character.unicode()))
            character = specialCharacters[character.unicode() - firstSpecial];
    return text;
}

std::string toWindows1252(const QString& text)
{
    std::string bytes;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // The table comes first because its unused bytes also count as special: 0x81 is found at
        // index 1 and returns as 0x81. A character stored as a surrogate pair gives a single "?",
        // for its high half.
        if (const auto special = specialCharacters.find(code); special != std::u16string_view::npos)
            bytes += static_cast<char>(firstSpecial + special);
        else if (code <= 0xFF && !isSpecial(code))
            bytes += static_cast<char>(code);
        else if (!character.isLowSurrogate())
            bytes += '?';
    }
    return bytes;
}

// The lines are views into `text`, whose memory must outlive them.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // CR LF counts as one break, and a break at the very end adds no empty line:
        // "a\r\n\r\nb\n" gives "a", "" and "b".
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    }
    return lines;
}

QString toQString(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

std::filesystem::path toPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace platform
