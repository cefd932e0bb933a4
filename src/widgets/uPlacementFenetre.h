#pragma once

// A window that comes back where the user left it keeps its place in a section of the settings file.

#include <filesystem>
#include <string_view>

class QWidget;

/// Does nothing when no place was stored.
void RestaurerPlacement(QWidget& fenetre, const std::filesystem::path& repertoireProg, std::string_view section);
void MemoriserPlacement(const QWidget& fenetre, const std::filesystem::path& repertoireProg, std::string_view section);
