#pragma once

// The settings file. Nothing here shows a window.

#include "platform/IniFile.h"
#include "settings/uConfig.h"

/// Where the settings are. The tool bars, the browser and the print preview open it for sections of their own.
std::filesystem::path CheminConfig(const std::filesystem::path& repertoireProg);

/// The stored settings, with the default for whatever is missing or out of range. `PatcheLangue` is empty when the
/// language has yet to be chosen; `ChargerLangue` (uLangues.h) comes next.
cConfig ChargerConfig(const std::filesystem::path& repertoireProg);

/// The sizes of the main window's two panels, which are written and never read.
struct TTaillesPanneaux {
    int LargeurV = 0;
    int HauteurH = 0;
};

/// Writes every setting and leaves the file's other sections alone; on failure the old file is intact.
/// The caller first brings `RepertoireCourant` and the settings of the MIDI ports up to date.
[[nodiscard]] bool SauverConfig(const cConfig& config, TTaillesPanneaux panneaux = {});

/// The same two, on a file in memory.
cConfig LireConfig(const platform::IniFile& ini, const std::filesystem::path& repertoireProg);
void EcrireConfig(platform::IniFile& ini, const cConfig& config);

/// Puts an existing file at the head of the recent files.
void AjouterFichierRecent(cConfig& config, std::filesystem::path chemin);
