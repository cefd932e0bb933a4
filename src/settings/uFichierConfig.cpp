/*
 * Moves the editor's settings between a cConfig and an ini file. `ToutesLesCles` receives a
 * factory that makes, for a section name, either a reader or a writer; both answer to the same
 * calls, so one list of keys serves both directions. File names, the notice and the chord library
 * need checks or a variable number of keys and have their own pairs of functions. `LireConfig` and
 * `EcrireConfig` work on the ini object they are given, while `ChargerConfig` and `SauverConfig`
 * add the file in the program folder.
 */
#include "settings/uFichierConfig.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "score/model/uArrondi.h"
#include "score/model/uLimites.h"
#include "settings/uClesConfig.h"
#include "settings/uCodeAccord.h"
#include "settings/uRoutines.h"

#include <QDate>
#include <algorithm>

namespace fs = std::filesystem;
using platform::IniFile;

namespace {

constexpr int VersionConfig = 300;
constexpr std::string_view SectionConfig = "Config";
constexpr std::string_view SectionAccords = "ChordsLib";
/// Far above any notice; it keeps a damaged count from filling the memory.
constexpr int MaxLignesNotice = 10'000;

/// Reads the keys of one section into settings that hold their defaults.
struct TLectureSection {
    const IniFile& Ini;
    std::string Section;

    void operator()(std::string_view cle, bool& valeur) const { valeur = Ini.readBool(Section, cle, valeur); }
    // The path held so far is not passed as a fallback, unlike in the other overloads, so a
    // default set beforehand does not survive the reading.
    void operator()(std::string_view cle, fs::path& valeur) const { valeur = Ini.readString(Section, cle); }
    void operator()(std::string_view cle, std::string& valeur, std::size_t max = std::string::npos) const
    {
        valeur = Ini.readString(Section, cle, valeur).substr(0, max);
    }
    // Serves integers and enumerations alike. Both bounds are allowed values, and a number outside
    // them leaves the setting as it was: with bounds 1 to 3, a stored 7 keeps the default. The
    // check comes before the cast, so an enumeration never receives a number outside its bounds.
    template <class T>
    void operator()(std::string_view cle, T& valeur, TBornes bornes) const
    {
        const int lue = Ini.readInt(Section, cle, static_cast<int>(valeur));
        if (lue >= bornes.Min && lue <= bornes.Max)
            valeur = static_cast<T>(lue);
    }
    // The file holds the value times `echelle` as an integer, and the bounds apply to that
    // integer. With a scale of 10, a default of 1.5 is offered as 15 and a stored 20 becomes 2.0.
    // The default takes the same path, so it must be a multiple of 1/`echelle` to come through
    // unrounded when the key is missing.
    void operator()(std::string_view cle, double& valeur, TBornes bornes, int echelle = 1) const
    {
        int entiere = Arrondir(valeur * echelle);
        (*this)(cle, entiere, bornes);
        valeur = static_cast<double>(entiere) / echelle;
    }
};

// Mirrors the calls of `TLectureSection`, so the bounds and the maximum length are accepted but
// not applied: values go out as they are, and the checks take place at the next reading.
struct TEcritureSection {
    IniFile& Ini;
    std::string Section;

    void operator()(std::string_view cle, bool valeur) const { Ini.writeBool(Section, cle, valeur); }
    // `native()` must give a `std::string` here, which selects the overload below rather than this
    // one again.
    void operator()(std::string_view cle, const fs::path& valeur) const { (*this)(cle, valeur.native()); }
    void operator()(std::string_view cle, const std::string& valeur, std::size_t = 0) const
    {
        Ini.writeString(Section, cle, valeur);
    }
    template <class T>
    void operator()(std::string_view cle, T valeur, TBornes) const
    {
        Ini.writeInt(Section, cle, static_cast<int>(valeur));
    }
    void operator()(std::string_view cle, double valeur, TBornes, int echelle = 1) const
    {
        Ini.writeInt(Section, cle, Arrondir(valeur * echelle));
    }
};

std::string Numerotee(const char* cle, int numero)
{
    return cle + std::to_string(numero);
}

std::string CleAccord(int numero)
{
    return 'C' + EntierVersTexteZeros(numero, 3).toStdString();
}

/// The name of a file of the program folder as the settings hold it: in their code page, if that can spell it.
std::string NomEnregistre(const std::string& nom)
{
    const std::string converti = platform::toWindows1252(platform::toQString(nom));
    // The way back is the test: if a character has no place in the code page, the result differs
    // from `nom` and the original bytes are stored instead.
    return platform::toPath(platform::fromWindows1252(converti)).native() == nom ? converti : nom;
}

/// A stored name only picks among the files that are there, so it can never lead out of the folder.
std::string NomInstalle(const std::string& enregistre, const fs::path& repertoire, std::string_view extension)
{
    // Both spellings are compared, since `NomEnregistre` may have stored either. The result is the
    // spelling on disk, which can be used to open the file.
    if (!enregistre.empty())
        for (const std::string& nom : platform::listFileStems(repertoire, extension))
            if (nom == enregistre || NomEnregistre(nom) == enregistre)
                return nom;
    return {};
}

// Needs `RepertoireProg` to be set, because the names are looked up in that folder.
void LireNomsDeFichiers(const IniFile& ini, cConfig& config)
{
    const auto lire = [&](const std::string& cle) { return ini.readString(SectionConfig, cle); };
    config.PatcheLangue = NomInstalle(lire("PatcheLangue"), config.RepertoireProg, ".fwl");
    for (int port = 1; port <= NbPorts; ++port)
        config.PatchInstr[port] = NomInstalle(lire(Numerotee("PatchInstr", port)), config.RepertoireProg, ".fwp");
    // Goes from the oldest to the most recent, as each addition lands at the head: "Fichier5" is
    // read first and "Fichier1" ends up in front. Files that have disappeared are dropped on the
    // way.
    for (int rang = MaxFichiersRecents; rang >= 1; --rang)
        AjouterFichierRecent(config, lire(Numerotee("Fichier", rang)));
}

void EcrireNomsDeFichiers(IniFile& ini, const cConfig& config)
{
    ini.writeString(SectionConfig, "PatcheLangue", NomEnregistre(config.PatcheLangue));
    for (int port = 1; port <= NbPorts; ++port)
        ini.writeString(SectionConfig, Numerotee("PatchInstr", port), NomEnregistre(config.PatchInstr[port]));
    std::vector<fs::path> recents = config.FichiersRecents;
    // Pads with empty paths so that old entries are overwritten: with two recent files, "Fichier3"
    // to "Fichier5" are written empty.
    recents.resize(MaxFichiersRecents);
    for (int rang = 0; const fs::path& chemin : recents)
        ini.writeString(SectionConfig, Numerotee("Fichier", ++rang), chemin.native());
}

std::vector<std::string> LireNotice(const IniFile& ini)
{
    std::vector<std::string> notice;
    const int nbLignes = ini.readInt(SectionConfig, "Def_Info_NbLNotice", 0);
    // A count above the limit gives no notice at all, not its first lines; a negative one gives
    // none either.
    for (int ligne = 1; ligne <= nbLignes && nbLignes <= MaxLignesNotice; ++ligne)
        notice.push_back(ini.readString(SectionConfig, Numerotee("Def_Info_Notice", ligne)).substr(0, MaxInformation));
    return notice;
}

void EcrireNotice(IniFile& ini, const std::vector<std::string>& notice)
{
    // The count tells the reader where to stop, so lines left in the file by a longer notice are
    // not picked up.
    ini.writeInt(SectionConfig, "Def_Info_NbLNotice", static_cast<int>(notice.size()));
    for (int numero = 0; const std::string& ligne : notice)
        ini.writeString(SectionConfig, Numerotee("Def_Info_Notice", ++numero), ligne);
}

std::vector<TDiagrammeAccord> LireBibliotheque(const IniFile& ini)
{
    std::vector<TDiagrammeAccord> bibliotheque;
    // Unlike the notice, a total that is too large is cut to the first 200 chords.
    const int total = std::min(ini.readInt(SectionAccords, "Total", 0), MaxBibliothequeAccords);
    for (int numero = 1; numero <= total; ++numero) {
        const std::string code = ini.readString(SectionAccords, CleAccord(numero));
        // An empty entry ends the library, whereas an undecodable one is skipped. With a total of
        // 5 and nothing under the third key, two chords are loaded and the last two are not looked
        // at.
        if (code.empty())
            break;
        // One damaged chord must not cost the user those after it.
        if (const auto accord = DecoderAccord(code))
            bibliotheque.push_back(*accord);
    }
    return bibliotheque;
}

void EcrireBibliotheque(IniFile& ini, const std::vector<TDiagrammeAccord>& bibliotheque)
{
    ini.writeInt(SectionAccords, "Total", static_cast<int>(bibliotheque.size()));
    for (int numero = 0; const TDiagrammeAccord& accord : bibliotheque)
        ini.writeString(SectionAccords, CleAccord(++numero), CoderAccord(accord));
}

} // namespace

fs::path CheminConfig(const fs::path& repertoireProg)
{
    return repertoireProg / "Frwt300.ini";
}

cConfig LireConfig(const IniFile& ini, const fs::path& repertoireProg)
{
    cConfig config{.RepertoireProg = repertoireProg};
    ToutesLesCles([&](std::string section) { return TLectureSection{ini, std::move(section)}; }, config);
    // The text must be a real calendar day in this form; otherwise the date of the program version
    // takes its place.
    if (!QDate::fromString(QString::fromStdString(config.DateLastFWOnline), "yyyyMMdd").isValid())
        config.DateLastFWOnline = DateVersion;
    LireNomsDeFichiers(ini, config);
    config.Informations.Notice = LireNotice(ini);
    config.BibliothequeAccords = LireBibliotheque(ini);
    return config;
}

void EcrireConfig(IniFile& ini, const cConfig& config)
{
    ini.writeInt("General", "Version", VersionConfig);
    EcrireNomsDeFichiers(ini, config);
    ToutesLesCles([&](std::string section) { return TEcritureSection{ini, std::move(section)}; }, config);
    EcrireNotice(ini, config.Informations.Notice);
    EcrireBibliotheque(ini, config.BibliothequeAccords);
}

cConfig ChargerConfig(const fs::path& repertoireProg)
{
    return LireConfig(IniFile(CheminConfig(repertoireProg)), repertoireProg);
}

bool SauverConfig(const cConfig& config, TTaillesPanneaux panneaux)
{
    // Opening the present file first keeps the sections that other parts of the editor store in
    // it. The writes below change this object, and `save` then puts it on disk.
    IniFile ini(CheminConfig(config.RepertoireProg));
    EcrireConfig(ini, config);
    ini.writeInt(SectionConfig, "RzSizePanel_V_Width", panneaux.LargeurV);
    ini.writeInt(SectionConfig, "RzSizePanel_H_Height", panneaux.HauteurH);
    return ini.save();
}

// The path is taken by value, so a caller may pass an entry of the list itself even though the
// list is changed below.
void AjouterFichierRecent(cConfig& config, fs::path chemin)
{
    if (!platform::isFile(chemin))
        return;
    std::vector<fs::path>& recents = config.FichiersRecents;
    // Removing the path first avoids duplicates: reopening the third of five files moves it to the
    // front and drops none.
    std::erase(recents, chemin);
    recents.insert(recents.begin(), std::move(chemin));
    if (recents.size() > MaxFichiersRecents)
        recents.pop_back();
}
