/*
 * Checks how the texts of a language patch are found, how captions get their keyboard
 * accelerators, which languages a folder offers and which help file goes with them. Most patches
 * are built in memory: `header` and the lines under test go through `loaded`, while the language
 * tests write files into a temporary folder. A lookup goes by section name and line position, and
 * falls back on the built-in English texts. The last test covers small text helpers.
 */
#include "settings/uLangues.h"
#include "settings/uRoutines.h"
#include "support/Folder.h"

#include <gtest/gtest.h>

namespace {

// The author's name uses a single byte for é, as in Latin-1, and must come out as Unicode. The
// lone "\r" ends the line, so whatever a test appends starts on a new one.
const std::string header = "### PATCH CONFIGURATION ###\r\n\"Ren\xE9\"\r";

cTextes loaded(const std::string& patch)
{
    cTextes texts;
    texts.ChargerTraductions(patch);
    return texts;
}

} // namespace

TEST(Patch, AValueStandsBetweenTheFirstTwoQuotesAtAFixedPosition)
{
    const cTextes texts = loaded(header + "dlg_000\n1 \"a\" \"b\"\n\n\"open\n\"" + std::string(499, 'x') + "\"\n\"" +
                                 std::string(500, 'x') + "\"\nDLG_000\n\"second\"");
    const cSection section = cLectureTextes(texts).Section("DLG_000");

    EXPECT_EQ(texts.AuteurPatch(), "René");
    EXPECT_EQ(section[1], "a");
    EXPECT_EQ(section[4].size(), 499);
    for (const int position : {2, 3, 5, 99})
        EXPECT_EQ(section[position], "") << position;
}

TEST(Patch, AMissingSectionEndsTheLookup)
{
    const cTextes texts =
        loaded(header + "DLG_000" + std::string(12, '\n') + "\"Oops\"\nGENE_000 \nDLG_REPE_000\n\"Again\"\nFILES_000");
    EXPECT_EQ(texts.Traduire("dlg-erreur"), "Oops");
    EXPECT_EQ(texts.Traduire("Fichier-SansNom"), "[Internal error : Translation not found]");
    EXPECT_EQ(texts.Traduire("Config-EcritureImpossible"), "Unable to write to #1");

    cLectureTextes reading(texts);
    EXPECT_EQ(reading.Section("DLG_REPE_000")[1], "Again");
    reading.Section("GENE_000");
    // The failed search for GENE_000 changes later answers: the section that just gave "Again" now
    // gives the English text, although the patch still has it.
    EXPECT_EQ(reading.Section("DLG_REPE_000")[1], cLectureTextes(cTextes()).Section("DLG_REPE_000")[1]);
    // Neither the patch nor English has it: no line of the patch's heading stands in for its texts.
    for (int position = 1; position < 20; ++position)
        EXPECT_EQ(reading.Section("NOWHERE_000")[position], "") << position;
}

TEST(Patch, EarlierCaptionsWinTheirAccelerators)
{
    const cTextes texts = loaded(header + "automatic shortcuts");
    QString used;
    // `used` carries the letters taken from one caption to the next, so the order counts. In
    // "Effects" E and F are gone, which leaves the c; "fee" has no free letter and stays bare.
    for (const QString expected : {"&File", "&Edit", "Effe&cts", "1 2", "(é&té)", "fee"})
        EXPECT_EQ(texts.AjouterRaccourci(QString(expected).remove('&'), used), expected);
    // Without the line that asks for automatic shortcuts, captions stay as they are.
    EXPECT_EQ(loaded(header).AjouterRaccourci("Help", used), "Help");
}

TEST(Patch, EachCaptionTakesTheFirstLetterThatNoEarlierOneOfItsGroupTook)
{
    const cTextes texts = loaded(header + "AUTOMATIC SHORTCUTS");
    const std::vector<std::vector<QString>> groups = {
        {"&Page View", "P&ermute View"},
        {"&Repeat Open", "&Alternate Ending...", "R&epeat Close..."},
        {"&Inhalt", "I&nfo..."},
        // The keyboard knows no case, accented letters included.
        {"&info", "I&ndex", "N&ote"},
        {"&Índice", "í&cono"},
        // A "&" of the patch shows as itself and is no accelerator.
        {"&Rock && Roll", "R&&&B", "&&&&"},
        // Once its letters are taken, a caption goes without.
        {"&ab", "a&b", "ab", "&c"},
    };
    // The caption as the patch gives it: "&&" stands for a "&" of the patch, "&" for the accelerator.
    const auto plain = [](QString caption) { return caption.replace("&&", "\x01").remove('&').replace('\x01', '&'); };
    // `plain` recovers the patch's caption from the expected one: "R&&&B" hides its "&&", loses
    // the accelerator mark and becomes "R&B". Each group starts with no letter taken.
    for (const auto& group : groups) {
        QString used;
        for (const QString& expected : group)
            EXPECT_EQ(texts.AjouterRaccourci(plain(expected), used), expected);
    }
}

TEST(Languages, TheFourUsualOnesComeFirstEvenWhenMissing)
{
    const Folder folder;
    folder.write("notes.txt");
    EXPECT_TRUE(ListerPatchesLangue(folder.path()).empty());

    for (const char* name : {"Español.fwl", "english.fwl", "Breton.fwl"})
        folder.write(name);
    // Case counts, so "english" does not stand for the missing "English" and is listed on its own,
    // after "Breton".
    EXPECT_EQ(ListerPatchesLangue(folder.path()),
              (std::vector<TLangue>{
                  {"English", false}, {"Français", false}, {"Deutsch", false}, {"Español"}, {"Breton"}, {"english"}}));
}

TEST(Languages, HelpFollowsTheLanguageThatHasOne)
{
    const Folder folder;
    for (const char* name : {"Español.fwl", "Deutsch.fwl"})
        folder.write(name, header);
    cConfig config{.RepertoireProg = folder.path(), .PatcheLangue = "Español"};
    cTextes texts;

    ChargerLangue(config, texts);
    EXPECT_EQ(texts.AuteurPatch(), "René");
    // Spanish has no help of its own. It starts with the French one, and after a change to German
    // and back it keeps the German one, even through a reload. The refused change to English
    // alters neither.
    EXPECT_EQ(texts.CheminAide, folder / "FW_fr.hlp");
    EXPECT_TRUE(ChangerLangue(config, texts, "Deutsch"));
    EXPECT_TRUE(ChangerLangue(config, texts, "Español"));
    EXPECT_FALSE(ChangerLangue(config, texts, "English"));
    ChargerLangue(config, texts);
    EXPECT_EQ(config.PatcheLangue, "Español");
    EXPECT_EQ(texts.CheminAide, folder / "FW_de.hlp");
}

TEST(TextRoutines, FillPlaceholdersAndReadNumbers)
{
    // Each placeholder is filled once, so the second #1 stays. A text without one gets the value
    // in front.
    EXPECT_EQ(RemplacerParam1Et2("#2 of #1, #1", "a", "b"), "b of a, #1");
    EXPECT_EQ(RemplacerParam1(" is gone", "song"), "song is gone");
    EXPECT_EQ(EntierVersTexteZeros(5, 3) + EntierVersTexteZeros(1234, 3), "0051234");
    EXPECT_EQ(NomFichierValide("Blue/Grey: Live?"), "Blue_Grey_ Live_");
    for (const auto& [text, number] : {std::pair{"1,5", 1.5}, {"1.5", 1.5}, {"abc", 0}, {"inf", 0}})
        EXPECT_EQ(TexteVersReel(text), number) << text;
}
