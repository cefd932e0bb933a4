#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An INI file held in memory. Names match in any letter case, and whatever is not written stays as it was, comments
/// included. Several parts of the program share one file, so keep an object only for one read, or one write and `save`.
class IniFile {
public:
    /// A missing file is an empty one.
    explicit IniFile(std::filesystem::path path);
    /// For bytes that come from elsewhere; it cannot be saved.
    static IniFile fromText(std::string_view text);

    /// At most 4095 bytes, the longest path, without the quotes that may enclose them.
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    /// Decimal, or hexadecimal after "0x" or "$".
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    /// A value is one line: a line break in it becomes a blank.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInt(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    std::string text() const;
    /// On failure the old file is intact.
    [[nodiscard]] bool save() const;

private:
    struct Line {
        std::string key; ///< in upper case; empty for a heading, a comment or a blank line
        std::string text;
    };
    struct Section {
        std::string name; ///< in upper case
        std::vector<Line> lines;
    };

    IniFile() = default;
    void parse(std::string_view text);

    std::vector<Section> sections{1}; ///< the first holds what stands before any heading
    std::optional<std::filesystem::path> target;
};

} // namespace platform
