/*
 * Checks the settings file, from its defaults and limits to what survives a save and a load, along
 * with the letter code for the chords it stores. Most tests write the file's text into a temporary
 * folder with `load` and compare the resulting settings, or save settings and look at the text.
 * What is read is checked against ranges and against the files that exist, so tests must create
 * the language patches and scores they name before they load.
 */
#include "settings/uClesConfig.h"
#include "settings/uCodeAccord.h"
#include "settings/uFichierConfig.h"
#include "support/Folder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SettingsFile : testing::Test {
    cConfig load(const std::string& text)
    {
        folder.write("Frwt300.ini", text);
        return ChargerConfig(folder.path());
    }

    // Must stay above `defaults`, whose initializer asks for its path: members are initialized in
    // the order of their declaration.
    const Folder folder;
    const cConfig defaults{.RepertoireProg = folder.path()};
};

const std::string codeOfC = "ONNNNNNNNAAAAAAABABBCBDEAC";

} // namespace

TEST_F(SettingsFile, MissingOrSenselessValuesTakeTheirDefaults)
{
    EXPECT_TRUE(ChargerConfig(folder.path()) == defaults);
    // Each value here is out of range, unreadable or in a section that doesn't have that key, as
    // BlackBlocks in ParamImp_US1. One value let through is enough to make the whole comparison
    // fail.
    EXPECT_TRUE(load("[Config]\nNbColASCII=0\nTypeImport=5\nHelpFile=9\nMetronome=yes\nDateLastFWOnline=soon\n"
                     "Def_Info_NbLNotice=2000000000\n[ParamEcran_US2]\nCoefPImp=0\nColLines=-1\nFontNotes_Size=0\n"
                     "TypeDiag=4\n[ParamImp]\nChordSize_Prt=41\nMargeHautePart=-1\n[ParamImp_US1]\nBlackBlocks=1\n"
                     "[ChordsLib]\nTotal=-4") == defaults);
}

TEST_F(SettingsFile, AFirstRunWritesTheDefaultsOfTheTables)
{
    ASSERT_TRUE(SauverConfig(ChargerConfig(folder.path())));
    const auto file = platform::IniFile::fromText(folder.read("Frwt300.ini"));
    // Values are compared as the text in the file. Some differ from what the program holds:
    // CoefPImp is stored in tenths, so 15 stands for 1.5.
    const std::tuple<const char*, const char*, const char*> keys[] = {
        {"General", "Version", "300"},
        {"Config", "PatcheLangue", ""},
        {"Config", "BrushDuration", "4"},
        {"Config", "NbColASCII", "80"},
        {"Config", "NbTirets", "3"},
        {"Config", "SignImpNum", "3"},
        {"Config", "SignImpDen", "2"},
        {"Config", "JouerPendantSaisie", "1"},
        {"Config", "Metronome", "0"},
        {"Config", "StartingMusic", "1"},
        {"Config", "TypeScrolling", "1"},
        {"Config", "MetronomeVolume", "16"},
        {"Config", "UseRMTF", "1"},
        {"Config", "PremMidiSetup", "1"},
        {"Config", "FWOnlinePeriod", "3"},
        {"Config", "FWOnlineAuto", "0"},
        {"Config", "DateLastFWOnline", "20001004"},
        {"Config", "DiagSimpleMoyenTout", "1"},
        {"Config", "Def_Info_NbLNotice", "0"},
        {"ParamEcran", "MargeGaucheLignes", "15"},
        {"ParamEcran_US2", "MargeDroiteLignes", "38"},
        {"ParamEcran", "EspPortees", "102"},
        {"ParamEcran", "ColLines", "8421504"},
        {"ParamEcran_US3", "ColLines", "0"},
        {"ParamEcran", "ColBadBar", "255"},
        {"ParamEcran", "CoefPImp", "15"},
        {"ParamEcran", "TypeDiag", "3"},
        {"ParamEcran_US1", "FontNum_Name", "Small Fonts"},
        {"ParamEcran", "FontNum_Size", "7"},
        {"ParamEcran", "FontNum_Col", "255"},
        {"ParamEcran", "FontRenv_Italic", "1"},
        {"ParamImp", "BlackBlocks", "0"},
        {"ParamImp", "MargeHautePart", "15"},
        {"ParamImp_US2", "MargeBassePart", "10"},
        {"ParamImp", "Largeur_Prt", "100"},
        {"ParamImp", "CoefEspAff_Prt", "5"},
        {"ParamImp_US1", "FontTitle_Prt_Size", "20"},
        {"ParamImp", "FontAccDiag_Prt_Bold", "0"},
        {"ChordsLib", "Total", "0"},
    };
    for (const auto& [section, key, value] : keys)
        EXPECT_EQ(file.readString(section, key, "missing"), value) << section << ' ' << key;
    // This key belongs to the main print section and must not be copied into its numbered
    // variants.
    EXPECT_EQ(file.readString("ParamImp_US1", "BlackBlocks", "missing"), "missing");
}

TEST_F(SettingsFile, ReadsAFileWrittenByHand)
{
    // The language has to be installed before the load, or its name would be dropped.
    folder.write("Français.fwl");
    const auto kept = folder.write("kept.fw3");
    // The strings are split after "\xE7" because the a of "ais" would count as a hexadecimal
    // digit. Section names ignore case, and any number but 0, such as 2, switches a setting on.
    const cConfig config =
        load("[config]\nPatcheLangue=Fran\xE7"
             "ais\nR\xE9pertoire=/songs\nMetronome=2\nLimitBend3=1\nFichier1=/gone.fw3\n"
             "Fichier2=" +
             kept.string() + "\nDef_Info_Album=" + std::string(300, 'a') +
             "\nDef_Info_NbLNotice=3\nDef_Info_Notice2=two\nDef_Info_Notice3=" + std::string(300, 'n') +
             "\nDef_Info_Notice4=four\n"
             "[ParamEcran]\nCoefPImp=17\n[ParamImp_US3]\nFontTitle_Prt_Size=30\n");

    EXPECT_EQ(config.PatcheLangue, "Français");
    EXPECT_EQ(config.RepertoireCourant, "/songs");
    EXPECT_TRUE(config.Metronome && config.LimitBend[3]);
    EXPECT_THAT(config.FichiersRecents, ElementsAre(kept));
    EXPECT_EQ(config.Informations.Album.size(), 255U);
    // The count of 3 decides: the missing first line becomes an empty one, the third is cut to 255
    // characters and the fourth is ignored.
    EXPECT_THAT(config.Informations.Notice, ElementsAre("", "two", std::string(255, 'n')));
    EXPECT_EQ(config.ParamEcran.CoefPImp, 1.7);
    EXPECT_EQ(config.ParamImp_US[3].FontTitle_Prt.Size, 30);
}

TEST_F(SettingsFile, NamesOnlyPickAmongTheInstalledFiles)
{
    // sub/Other does exist on disk, but a name has to be in the list of the program's folder and
    // can't lead into another one.
    std::filesystem::create_directory(folder / "sub");
    for (const char* name : {"sub/Other.fwl", "sub/Other.fwp", "Synth.fwp"})
        folder.write(name);
    const cConfig config = load("[Config]\nPatcheLangue=sub/Other\nPatchInstr1=sub/Other\nPatchInstr2=Synth");

    EXPECT_EQ(config.PatcheLangue, "");
    EXPECT_THAT(config.PatchInstr.Valeurs, ElementsAre("", "Synth", "", ""));
}

TEST_F(SettingsFile, EverySettingSurvivesARestart)
{
    cConfig config = defaults;
    // Gives each key a value that a load will accept and that should differ from the default: a
    // flag is flipped, a number goes to the maximum of its range, a text becomes digits that also
    // make a valid date. A key with two further arguments takes a tenth of the maximum, since it
    // is stored in tenths.
    const auto change = []<class T>(std::string_view, T& value, auto... range) {
        if constexpr (std::is_same_v<T, bool>)
            value = !value;
        else if constexpr (std::is_assignable_v<T&, const char*>)
            value = "20240229";
        else
            value = static_cast<T>(std::get<0>(std::tuple(range...)).Max / (sizeof...(range) == 2 ? 10 : 1));
    };
    ToutesLesCles([&](const std::string&) { return change; }, config);
    folder.write("日本語.fwl");
    // Replaces the digits set above, because a load keeps just the name of an installed patch.
    config.PatcheLangue = "日本語";
    // Deeper than the 2047 bytes that some INI readers stop at.
    std::string deep;
    // Nine levels of 251 characters make 2259, past the limit, while each name stays short enough
    // for a file system.
    for (int level = 0; level < 9; ++level)
        std::filesystem::create_directory(folder / (deep += std::string(250, 'a' + level) + '/'));
    config.FichiersRecents = {folder.write("歌.fw3"), folder.write(deep + "b.fw3")};
    // A leading space, an empty line in the middle and a byte that is not UTF-8 must all come back
    // unchanged.
    config.Informations.Notice = {" one", "",
                                  "thr\xE9"
                                  "e"};
    config.BibliothequeAccords.assign(MaxBibliothequeAccords, DecoderAccord(codeOfC).value());

    ASSERT_TRUE(SauverConfig(config));
    EXPECT_TRUE(ChargerConfig(folder.path()) == config);
}

TEST_F(SettingsFile, SavingKeepsOtherSectionsAndRoundsMillimetres)
{
    cConfig config = load("[Browser]\r\nWC1=33\r\n");
    config.ParamImp.MargeHautePart = 12.6;
    config.BibliothequeAccords.resize(10);
    ASSERT_TRUE(SauverConfig(config, {574, 120}));

    // The section the program doesn't know stays as it was, 12.6 is written as 13, unused recent
    // files get an empty value, and chord numbers have three digits.
    for (const char* part : {"[Browser]\r\nWC1=33\r\n", "[General]\r\nVersion=300\r\n", "\nMargeHautePart=13\r",
                             "\nCoefPImp=15\r", "\nRzSizePanel_H_Height=120\r", "\nFichier5=\r", "\nC010="})
        EXPECT_THAT(folder.read("Frwt300.ini"), HasSubstr(part));
    // A folder that doesn't exist makes the save fail, and the caller is told.
    config.RepertoireProg /= "gone";
    EXPECT_FALSE(SauverConfig(config));
}

TEST_F(SettingsFile, TheLibrarySkipsADamagedChordAndEndsAtAMissingOne)
{
    const cConfig config =
        load("[ChordsLib]\nTotal=5\nC001=ONN\nC002=ONNNNNNNNAAAAAAABDBBCBDEAAAAAAAAAA\nC003=" + codeOfC +
             std::string(29, 'x') + "\nC005=" + codeOfC);
    ASSERT_EQ(config.BibliothequeAccords.size(), 1U);
    EXPECT_EQ(config.BibliothequeAccords[0].Nom, "C" + std::string(19, 'x'));
}

TEST(ChordCode, HasOneLetterForEachField)
{
    // Fret letters start with A for -1, a string not played: 0, 1, 0, 2, 3, -1 becomes BCBDEA, and
    // the name follows.
    const TDiagrammeAccord c{.Fondamentale = 0, .Nom = "C", .Frettes = {{0, 1, 0, 2, 3, -1}}, .Omis = {}};
    TDiagrammeAccord odd{false,
                         5,
                         TTypeAccord::Mineur,
                         TExtension::Treize,
                         SansBasse,
                         TAlteration::Bemol,
                         true,
                         "Fm",
                         TAlteration::Diese,
                         TAlteration::Aucune,
                         TAlteration::Bemol,
                         1,
                         {{1, 1, 1, 3, 3, 1}}};
    // The barres are part of the comparison and of the code, so they must be worked out first.
    // This chord has three more letters, BBG, between its frets and its name.
    odd.CalculerBarres();
    for (const auto& [chord, code] : {std::pair{c, codeOfC}, {odd, "NOOOOOOOOFEDBCABBBACCCEECBBGFm"}}) {
        EXPECT_EQ(CoderAccord(chord), code);
        EXPECT_EQ(DecoderAccord(code), chord);
    }
}

TEST_F(SettingsFile, RecentFilesKeepTheLastFiveOnce)
{
    cConfig config;
    // The second "d" moves to the front instead of appearing twice, and "a" has already dropped
    // out when "f" came sixth. The missing file below changes nothing.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "d"})
        AjouterFichierRecent(config, folder.write(name));
    AjouterFichierRecent(config, folder / "gone");
    EXPECT_THAT(config.FichiersRecents,
                ElementsAre(folder / "d", folder / "f", folder / "e", folder / "c", folder / "b"));
}
