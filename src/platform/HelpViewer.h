#pragma once

#include <filesystem>

class QWidget;

namespace platform {

/// Shows a topic of a help file, in a window that belongs to `owner`'s so that it answers above a modal dialog.
/// A help file is one UTF-8 HTML page whose topics start at the anchors "topic-<n>"; topic 0 is the index.
/// Nothing happens when the file cannot be read.
void showHelp(QWidget* owner, const std::filesystem::path& file, int topic);

} // namespace platform
