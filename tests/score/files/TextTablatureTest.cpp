/*
 * Checks the reading and writing of text tablature, using a short notation for music in which 5/2
 * is fret 5 on string 2, + joins the notes of a beat and | separates bars. Import tests build the
 * lines with `block`, read them into an empty four-string score through `imported`, and compare
 * its notation and bends with the expected ones. Export tests compare the whole text, spaces
 * included, and two of them read it back. `imported` also checks the outcome and the score's
 * invariants, so a broken score fails even where its notation matches.
 */
#include "Bytes.h"
#include "platform/Text.h"
#include "score/files/uExportASCII.h"
#include "score/files/uImportASCII.h"
#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

// Strings run from the highest to the lowest, here G, D, A and E, and the same order holds for the
// lines of a block from top to bottom.
const TReglagesPiste bass{.NbCordes = 4, .Accordage = {{43, 38, 33, 28}}};
const TRythmeASCII quarters{TDuree::Noire};

/// A block of four lines: the given ones, then lines that share only the bar lines of the first.
std::string block(std::vector<std::string> lines)
{
    // Keeping the bar lines matters because the importer wants them across all the strings:
    // "G|-0-|" gives the filler "-|---|".
    std::string plain = lines[0];
    std::ranges::replace_if(
        plain, [](char sign) { return sign != '|'; }, '-');
    lines.resize(4, plain);
    // One line ends in "\r\n" and the others in "\n", so each import through here also covers
    // mixed line endings. The empty line at the end closes the block, which lets tests put several
    // blocks one after the other.
    return lines[0] + "\n" + lines[1] + "\r\n" + lines[2] + "\n" + lines[3] + "\n\n";
}

TIssueImportASCII importInto(cPartition& score, const std::string& text, const TRythmeASCII& rhythm = quarters)
{
    return ImporterTablature(score, platform::splitLines(text), rhythm);
}

cPartition imported(const std::string& text, const TRythmeASCII& rhythm = quarters)
{
    cPartition score = scoreOf("_", bass);
    // These checks don't stop the test: the score is still returned, and the caller's own
    // comparison adds what the import really gave.
    EXPECT_EQ(importInto(score, text, rhythm), TIssueImportASCII::Importe);
    EXPECT_EQ(brokenInvariant(score), "");
    return score;
}

/// Every bend of the first track, beat after beat, each beat from string 1 down.
std::vector<cEffet_Bend> bendsOf(const cPartition& score)
{
    // The order matters to callers, who compare whole lists. Bars and strings count from 1, and a
    // note without effects goes through `OuVide` and adds nothing.
    std::vector<cEffet_Bend> bends;
    for (int bar = 1; bar <= score.NbMesures(); ++bar)
        for (const cAccord& beat : score.MesurePiste(bar, 1).Accords)
            for (int string = 1; string <= score.Pistes[1].NbCordes; ++string)
                if (const cEffets_Note& effects = beat.Notes[string].Effets.OuVide(); effects.Bend)
                    bends.push_back(*effects.Bend);
    return bends;
}

} // namespace

TEST(TextImport, ColumnsBecomeBeatsAndBars)
{
    // In the first case the title has a digit and a dash but gives no note, "||" counts as one bar
    // line, and "123" splits into frets 12 and 3. In the third, the 3 stands under the 0 of 10 and
    // still makes a beat of its own. In the fourth, the bar lines of string 2 are not those of the
    // other strings, so no bar starts. In the fifth, a block without an opening bar line continues
    // the bar before it, and a closing one leaves an empty bar behind.
    const std::pair<std::string, const char*> cases[] = {
        {"Song 2 - live\n" + block({"G|-0--x-||-123-", "D|-2----||"}), "0/1+2/2 x/1 | 12/1 3/1"},
        {block({"-5-----", "--7----"}), "5/1 7/2"},
        {block({"-10-----", "--3-4---"}), "10/1 3/2 4/2"},
        {block({"-1-|-2---", "-----------|-3"}), "1/1 2/1 3/2"},
        {block({"|-1---"}) + block({"--2---"}) + block({"|-3--|"}), "1/1 2/1 | 3/1 | _"},
        {"no tablature here", "_"},
    };
    for (const auto& [text, music] : cases)
        EXPECT_EQ(notationOf(imported(text)), music) << text;
}

TEST(TextImport, EveryFretOfStaggeredAndBentLinesSoundsOnItsString)
{
    // Each point is a position from 0 to 60 and a height, where 50 is one fret. This is 7b9r8: up
    // two frets to 100, then down to 50, one fret above the start.
    const cEffet_Bend upAndHalfBack{TTypeBend::BendRelease, 100, {{0, 0}, {15, 100}, {30, 100}, {45, 50}, {60, 50}}};
    const cEffet_Bend halfBackAndHigher{
        TTypeBend::BendReleaseBend, 100, {{0, 0}, {10, 100}, {20, 100}, {30, 50}, {40, 50}, {50, 150}, {60, 150}}};
    // A bend's height comes from the fret distance: 7b8 gives 50, 12b15 gives 150, and 5b14 would
    // give 450 but stops at 300. Without a usable target it is 100. A target must lie on the right
    // side to belong to the bend: in 9b7 the 7 is too low and becomes a note of its own, as does
    // the 10 in 7b9r10. In 9r7 the note written is the 7, already bent up to 9 when it sounds.
    const std::tuple<std::vector<std::string>, const char*, std::vector<cEffet_Bend>> cases[] = {
        {{"e|-12-----|", "B|--15h17-|"}, "12/1 15/2 17/2 | _", {}},
        {{"-17-15-14-12-----", "-----------15h17-"}, "17/1 15/1 14/1 12/1 15/2 17/2", {}},
        {{"e|-12--|", "B|--3--|"}, "12/1 3/2 | _", {}},
        {{"-7b9----"}, "7/1", {cEffet_Bend::Simple(100)}},
        {{"-7b8----"}, "7/1", {cEffet_Bend::Simple(50)}},
        {{"-12b15----"}, "12/1", {cEffet_Bend::Simple(150)}},
        {{"-5b14----"}, "5/1", {cEffet_Bend::Simple(300)}},
        {{"-7b9r7----"}, "7/1", {cEffet_Bend::AvecRelache(100)}},
        {{"-7b9r----"}, "7/1", {cEffet_Bend::AvecRelache(100)}},
        {{"-7r9----"}, "7/1", {cEffet_Bend::AvecRelache(100)}},
        {{"-7b9r8----"}, "7/1", {upAndHalfBack}},
        {{"-7b9r7b9----"}, "7/1", {cEffet_Bend::AvecRelacheEtReprise(100)}},
        {{"-7b9r8b10----"}, "7/1", {halfBackAndHigher}},
        {{"-7b9r8b8----"}, "7/1 8/1", {upAndHalfBack}},
        {{"-7b-----"}, "7/1", {cEffet_Bend::Simple(100)}},
        {{"-9b7----"}, "9/1 7/1", {cEffet_Bend::Simple(100)}},
        {{"-9r7----"}, "7/1", {cEffet_Bend::PreBendRelache(100)}},
        {{"-17r14----"}, "14/1", {cEffet_Bend::PreBendRelache(150)}},
        {{"-7b9r10----"}, "7/1 10/1", {cEffet_Bend::AvecRelache(100)}},
        {{"-7b9----", "---5----"}, "7/1 5/2", {cEffet_Bend::Simple(100)}},
        {{"-12b14----", "-----3--", "--14b16---"},
         "12/1 14/3 3/2",
         {cEffet_Bend::Simple(100), cEffet_Bend::Simple(100)}},
    };
    for (const auto& [lines, music, bends] : cases) {
        const cPartition score = imported(block(lines));
        EXPECT_EQ(notationOf(score), music) << lines[0];
        EXPECT_EQ(bendsOf(score), bends) << lines[0];
    }
}

TEST(TextImport, SpacingGivesTheRhythm)
{
    // Durations follow the distance between the first columns of two frets, so a two-digit fret
    // costs no time. With three dashes to the quarter, 5 to 7 is 4 columns, a quarter; 7 to 8 is
    // 3, an eighth; 8 to 12 is 6, a half. From 12 to 9 there are two dashes but 4 columns, a
    // quarter again. The last fret of a bar is measured to the bar line or the end of the line.
    EXPECT_EQ(notationOf(imported(block({"5---7--8-----12--9----|-1--2--"}), {.NbTirets = 3})),
              "5/1 7/1:8 8/1:2 12/1 9/1:2 | 1/1:8 2/1:8");
}

TEST(TextImport, TheLetterAfterAFretIsItsEffect)
{
    // Both h and p give a hammer, and both slashes give a slide. A dead note takes no effect from
    // its letter.
    const std::pair<const char*, cEffets_Note> onNote[] = {{"12h", {.Hammer = true}},
                                                           {"5p", {.Hammer = true}},
                                                           {"5/", {.Glisse = true}},
                                                           {"5\\", {.Glisse = true}},
                                                           {"7b", {cEffet_Bend::Simple(100)}},
                                                           {"7r", {cEffet_Bend::AvecRelache(100)}},
                                                           {"xh", {}}};
    for (const auto& [text, effects] : onNote)
        EXPECT_EQ(imported(block({text + times(5, "-")})).Note({}).Effets.OuVide(), effects) << text;

    const std::pair<const char*, cEffets_Accord> onBeat[] = {{"5~", {.Vibrato = true}},
                                                             {"7b9~", {.Vibrato = true}},
                                                             {"5t", {.TapSlapPop = TTapSlapPop::Tapping}},
                                                             {"5s", {.TapSlapPop = TTapSlapPop::Slap}}};
    // String 1 brings its own "~", and the whole set of beat effects is compared: with "5t" below
    // it, the beat must have tapping and no vibrato.
    for (const auto& [text, effects] : onBeat)
        EXPECT_EQ(imported(block({"3~-----", text + times(5, "-")})).Accord({}).Effets.OuVide(), effects) << text;
}

TEST(TextImport, ALongBarGoesOnInTheNextWithoutLosingANote)
{
    // A bar takes 32 beats, so the 33rd and 34th go to a new bar although the text has no bar line
    // there.
    EXPECT_EQ(notationOf(imported(block({times(32, "1-") + "2-3-"}))), times(32, "1/1 ") + "| 2/1 3/1");
}

TEST(TextImport, OnlyTheCursorsTrackIsReplaced)
{
    cPartition score = scoreOf("1/1 | 2/1 | 3/1");
    addTrack(score, "4/1 | 5/1 5/1 | 6/1", bass);
    // Track 2, bar 2, beat 2, string 3. The import leaves that bar with a single empty beat, so
    // the cursor has to go back to the start of the track. The bars themselves stay, emptied,
    // because track 1 shares them.
    score.RestaurerCurseur({2, 2, 2, 3});
    importInto(score, block({"--9---"}));

    EXPECT_EQ(notationOf(score, 1), "1/1 | 2/1 | 3/1");
    EXPECT_EQ(notationOf(score, 2), "9/1 | _ | _");
    EXPECT_EQ(score.Curseur(), TPositionCurseur{2});
}

TEST(TextImport, ABlockOfTheWrongHeightLeavesTheScoreAsItWas)
{
    cPartition score = scoreOf("1/1", bass);
    // The first block alone would import well. The second has six lines for four strings, and that
    // must be found before anything is written to the score.
    EXPECT_EQ(importInto(score, block({"-1-|-2-|"}) + times(6, "--3---\n")), TIssueImportASCII::MauvaisBloc);
    EXPECT_EQ(notationOf(score), "1/1");
    EXPECT_FALSE(score.ChangementsNonEnregistres());
}

TEST(TextImport, StopsAtTheLastBarAScoreCanHold)
{
    // The text ends in a bar line, which usually opens one more bar. With 1024 bars there is no
    // room for it, yet nothing is lost and the import counts as complete; bar 1025 does lose a
    // note. Both scores end the same.
    for (const auto& [bars, outcome] :
         {std::pair{1024, TIssueImportASCII::Importe}, {1025, TIssueImportASCII::Tronque}}) {
        cPartition score = scoreOf("_", bass);
        EXPECT_EQ(importInto(score, block({times(bars, "-7|")})), outcome);
        EXPECT_EQ(notationOf(score), times(1023, "7/1 | ") + "7/1");
    }
}

TEST(TextExport, WritesHeaderTuningChordsEffectsAndRepeats)
{
    cPartition score = scoreOf("5/1+12/2 x/6:8. t/1:16 r:8 | 7/3:2 | 3/2:1", {.Nom = "Lead", .Capo = 2});
    score.Informations = {.Titre = "Title", .Auteur = "Me", .Instructions = "Slowly"};
    // Bar 2 opens a repeat and closes it after three times, which gives the "*" signs and the "3x"
    // ending above its last bar line.
    score.Mesures[2] = {{}, true, 3};
    score.Accord({}).Diagramme = cDiagramme{{.Nom = "Am7"}};
    score.Accord({}).Effets = cEffets_Accord{.Vibrato = true};
    score.Accord({}).Notes[2].Effets = cEffets_Note{.Hammer = true};
    score.Accord({1, 2}).Notes[3].Effets = cEffets_Note{cEffet_Bend::AvecRelache(100)};

    // The first two bars take 35 of the 40 columns, so the third goes to a new group of lines,
    // which has no string names. The tied note and the rest take up room but show only dashes.
    EXPECT_EQ(GenererTablature(score, 1, 40), "                Title                   \n\n\n"
                                              "                                      Me\n"
                                              "Lead (Capo 2)\nSlowly\n\n\n\n"
                                              "     Am7                         3x\n"
                                              "E||--5~-----------||-------------||\n"
                                              "B||--12h----------||-------------||\n"
                                              "G||---------------||*--7r-------*||\n"
                                              "D||---------------||*-----------*||\n"
                                              "A||---------------||-------------||\n"
                                              "E||--------x------||-------------||\n\n\n"
                                              "                     \n"
                                              "-------------------||\n"
                                              "--3----------------||\n"
                                              "-------------------||\n"
                                              "-------------------||\n"
                                              "-------------------||\n"
                                              "-------------------||\n\n\n");
}

TEST(TextExport, ABendIsKeptApartFromTheNextFretOnItsString)
{
    cPartition score = scoreOf("7/2:16 9/2:16 5/2+3/1:16 x/2:16", bass);
    score.Accord({}).Notes[2].Effets = cEffets_Note{cEffet_Bend::Simple(100)};
    score.Accord({1, 1, 3}).Notes[2].Effets = cEffets_Note{cEffet_Bend::AvecRelache(100)};
    const std::string text = GenererTablature(score, 1, 40);

    // "7b" needs the dash after it, or the next fret would read as its target, 7b9. "5r" can touch
    // the x, since a dead note is no target.
    EXPECT_EQ(text, times(16, " ") + "\nG||-------3---||\nD||--7b-9-5rx-||\nA||" + times(11, "-") + "||\nE||" +
                        times(11, "-") + "||\n\n\n");
    const cPartition back = imported(text, {TDuree::DCroche});
    EXPECT_EQ(notationOf(back), "7/2:16 9/2:16 3/1+5/2:16 x/2:16 | _:16");
    EXPECT_EQ(bendsOf(back), (std::vector{cEffet_Bend::Simple(100), cEffet_Bend::AvecRelache(100)}));
}

TEST(TextExport, ABarWiderThanTheLineIsCut)
{
    const cPartition score = scoreOf("1/1:1 2/1:1 3/1:1", {.NbCordes = 4, .Accordage = {{42, 38, 33, 28}}});
    // The name F# widens the column of names, so "D" gets a space after it. That leaves 36 columns
    // for the bar, and the third note and the closing bar line fall outside.
    EXPECT_EQ(GenererTablature(score, 1, 40), times(40, " ") + "\nF#||--1----------------2----------------\nD ||" +
                                                  times(36, "-") + "\nA ||" + times(36, "-") + "\nE ||" +
                                                  times(36, "-") + "\n\n\n");
}

TEST(TextExport, ReadsBackAsTheSameMusic)
{
    const std::string music = times(5, "0/4 3/4:8 x/3:8 7/1+5/2:2 | ");
    // The durations come back from the spacing alone, read at four dashes to the quarter. The
    // closing bar line adds the empty bar at the end.
    EXPECT_EQ(notationOf(imported(GenererTablature(scoreOf(music + "1/1", bass), 1, 60), {.NbTirets = 4})),
              music + "1/1 | _");
}
