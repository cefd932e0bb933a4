#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The bytes of a regular file, read without ever waiting: none when it cannot be read, and for a pipe, a device or a
/// kernel pseudo-file (under /proc or /sys), whatever a user typed or picked.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the target, flushes and renames, so that a failure or a crash leaves the old file intact.
/// The target keeps its permissions, and a symbolic link stays one.
[[nodiscard]] bool writeFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// Never throws, whatever the path.
bool isFile(const std::filesystem::path& path);

/// What a folder listing shows of a file.
struct FileFacts {
    std::int64_t size = 0;
    std::int64_t modified = 0; ///< seconds since 1970
};
/// None unless the path is a regular file, a link to one included.
std::optional<FileFacts> regularFileFacts(const std::filesystem::path& path);

/// The names, without the extension and sorted, of the files of a folder that end in `extension` (".fwl").
std::vector<std::string> listFileStems(const std::filesystem::path& folder, std::string_view extension);

} // namespace platform
