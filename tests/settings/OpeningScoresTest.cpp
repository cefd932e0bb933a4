/*
 * Checks what opening a file gives back: a score and, on failure, a translated message. Each test
 * runs on its own folder, settings and built-in texts. A failure must not leave half a score, a
 * path or an entry among the recent files.
 */
#include "settings/uFichiers.h"
#include "support/Folder.h"
#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

struct OpeningScores : testing::Test {
    const Folder folder;
    cConfig config;
    const cTextes texts;
};

} // namespace

TEST_F(OpeningScores, AFailureGivesItsMessageAndANamelessEmptyScore)
{
    ASSERT_TRUE(EcrireFichier(folder / "whole", scoreOf("1/1 2/1")));
    // The string is split after "\x19" because the F that follows would otherwise count as a
    // hexadecimal digit. Of the two headers, which differ in their version alone, just v1.05 gets
    // the message about an old version.
    const std::pair<std::filesystem::path, const char*> failures[] = {
        {folder / "missing", "Fichier-AccesImpossible"},
        {folder.write("empty"), "Fichier-Incorrect"},
        {folder.write("cut", folder.read("whole").substr(0, 900)), "Fichier-Incorrect"},
        {folder.write("cut.fwt", "\x19"
                                 "FICHIER FRETWRIGHTE v1.04"),
         "Fichier-Incorrect"},
        {folder.write("early.fwt", "\x19"
                                   "FICHIER FRETWRIGHTE v1.05"),
         "Fichier-VersionAncienne"},
    };
    for (const auto& [path, key] : failures) {
        const auto [score, error] = LireFichier(path, config, texts);
        EXPECT_EQ(error, texts.Traduire(key)) << path;
        EXPECT_EQ(notationOf(score), "_");
        EXPECT_EQ(score.CheminFichier, "");
    }
    EXPECT_TRUE(config.FichiersRecents.empty());
}

TEST_F(OpeningScores, AnOlderFileIsRememberedAndItsScoreNamedAnew)
{
    ASSERT_TRUE(ExporterAncienFormat(folder / "song.fwt", scoreOf("1/1 2/1"), texts));
    const auto [score, error] = LireFichier(folder / "song.fwt", config, texts);

    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(notationOf(score), "1/1 2/1");
    // The new path has the current extension, while the recent files keep the one opened.
    EXPECT_EQ(score.CheminFichier, folder / "song.fw3");
    EXPECT_EQ(config.FichiersRecents, std::vector{folder / "song.fwt"});
}
