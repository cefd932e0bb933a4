#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Text at the border between the files, which hold Windows-1252, and the windows.
namespace platform {

/// Every byte has a character, so the bytes come back unchanged.
QString fromWindows1252(std::string_view bytes);
/// A character the code page lacks becomes "?".
std::string toWindows1252(const QString& text);

/// Lines end with CR LF, CR or LF; the last line need not.
std::vector<std::string_view> splitLines(std::string_view text);

/// Paths stay the file system's own bytes; these two are for showing one and for what a file dialog answers.
QString toQString(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& path);

} // namespace platform
