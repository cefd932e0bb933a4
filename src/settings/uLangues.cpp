/*
 * Lists the language patches, loads one into the texts and chooses the help file that goes with
 * it. The `Aides` table links patch names, help languages and help files, and is searched by name
 * or by language. Start-up goes through `ChargerLangue` and a later switch through
 * `ChangerLangue`; both end in `ChoisirFichierAide`.
 */
#include "settings/uLangues.h"

#include "platform/Files.h"

#include <algorithm>

namespace {

constexpr const char* ExtensionPatch = ".fwl";
constexpr const char* LanguesFournies[NbLanguesFournies] = {"English", "Français", "Deutsch", "Español"};

struct TAide {
    TLangueAide Langue;
    std::string_view Patch;
    std::string_view Fichier;
};

constexpr TAide Aides[] = {
    {TLangueAide::Francais, "Français", "FW_fr.hlp"},
    {TLangueAide::Anglais, "English", "FW_en.hlp"},
    {TLangueAide::Allemand, "Deutsch", "FW_de.hlp"},
};

TLangueAide AideDuPatch(std::string_view patch, TLangueAide sinon)
{
    const auto aide = std::ranges::find(Aides, patch, &TAide::Patch);
    return aide == std::end(Aides) ? sinon : aide->Langue;
}

bool LirePatch(const std::filesystem::path& repertoireProg, const std::string& nom, cTextes& textes)
{
    const auto octets = platform::readFile(repertoireProg / (nom + ExtensionPatch));
    if (octets)
        textes.ChargerTraductions(*octets);
    return octets.has_value();
}

} // namespace

std::vector<TLangue> ListerPatchesLangue(const std::filesystem::path& repertoireProg)
{
    std::vector<std::string> patches = platform::listFileStems(repertoireProg, ExtensionPatch);
    std::vector<TLangue> langues;
    if (patches.empty())
        return langues;
    // `std::erase` both tells whether the patch was there and removes it, so the second loop adds
    // only the other languages.
    for (const char* nom : LanguesFournies)
        langues.push_back({nom, std::erase(patches, nom) > 0});
    for (const std::string& nom : patches)
        langues.push_back({nom});
    return langues;
}

void ChargerLangue(cConfig& config, cTextes& textes)
{
    LirePatch(config.RepertoireProg, config.PatcheLangue, textes);
    // A help language already chosen is kept. Otherwise it follows the patch, and French stands in
    // for a patch without help of its own, such as "Español".
    if (config.FichierAide == TLangueAide::SelonPatch)
        config.FichierAide = AideDuPatch(config.PatcheLangue, TLangueAide::Francais);
    ChoisirFichierAide(config, textes);
}

bool ChangerLangue(cConfig& config, cTextes& textes, const std::string& nom)
{
    // The patch is loaded before any setting changes, so a failure leaves the configuration as it
    // was.
    if (!LirePatch(config.RepertoireProg, nom, textes))
        return false;
    config.PatcheLangue = nom;
    // Switching to a language without help, such as "Español", keeps the current help language.
    config.FichierAide = AideDuPatch(nom, config.FichierAide);
    ChoisirFichierAide(config, textes);
    return true;
}

std::filesystem::path CheminFichierAide(const std::filesystem::path& repertoireProg, TLangueAide langue)
{
    const auto aide = std::ranges::find(Aides, langue, &TAide::Langue);
    return aide == std::end(Aides) ? std::filesystem::path() : repertoireProg / aide->Fichier;
}

void ChoisirFichierAide(const cConfig& config, cTextes& textes)
{
    if (config.FichierAide != TLangueAide::SelonPatch)
        textes.CheminAide = CheminFichierAide(config.RepertoireProg, config.FichierAide);
}
