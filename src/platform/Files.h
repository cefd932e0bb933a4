#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The bytes of a regular file; none when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the target, flushes and renames, so that a failure or a crash leaves the old file intact.
/// The target keeps its permissions, and a symbolic link stays one.
[[nodiscard]] bool writeFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// Never throws, whatever the path.
bool isFile(const std::filesystem::path& path);

/// The names, without the extension and sorted, of the files of a folder that end in `extension` (".fwl").
std::vector<std::string> listFileStems(const std::filesystem::path& folder, std::string_view extension);

} // namespace platform
