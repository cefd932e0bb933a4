#pragma once

// The installed languages, and the loading of the chosen one. Nothing here shows a window.

#include "settings/uConfig.h"
#include "settings/uTextes.h"

struct TLangue {
    std::string Nom; ///< the patch file's name without extension, in the file system's bytes
    bool Installee = true;

    bool operator==(const TLangue&) const = default;
};

/// English, Français, Deutsch and Español head the list, installed or not.
constexpr std::size_t NbLanguesFournies = 4;

/// Those four, then the other patches of the folder by name; empty when the folder holds no patch at all.
std::vector<TLangue> ListerPatchesLangue(const std::filesystem::path& repertoireProg);

/// At start-up, once `PatcheLangue` is chosen: loads its patch and settles the help language. A patch that cannot be
/// read leaves the texts as they are.
void ChargerLangue(cConfig& config, cTextes& textes);

/// Switches to another language, and to its help when it has one; false, with nothing changed, when the patch cannot
/// be read.
bool ChangerLangue(cConfig& config, cTextes& textes, const std::string& nom);

/// The help file of a language; empty for `SelonPatch`.
std::filesystem::path CheminFichierAide(const std::filesystem::path& repertoireProg, TLangueAide langue);

/// Points `CheminAide` at the help file of `FichierAide`.
void ChoisirFichierAide(const cConfig& config, cTextes& textes);
