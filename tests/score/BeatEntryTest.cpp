/*
 * Checks the commands that edit one beat or note, the limits on beats and bars, the notices sent
 * to an observer and the barres worked out for a chord diagram. The beat tests build a score from
 * text, place the cursor, run a command and compare the text that comes back. In that text r is a
 * rest, _ a blank beat, t a tie, x a dead note, :8 an eighth and (3) a triplet.
 */
#include "support/Scores.h"

#include <gtest/gtest.h>

TEST(BeatEntry, EachCommandLeavesTheBarAMusicianExpects)
{
    // SupprimerNote goes by stages: it takes one note of several, turns a beat with a single note
    // into a rest, and removes a rest altogether. At the end of the bar a blank remains instead:
    // 5/1 3/1:8 keeps its eighth, while removing r:8 after a half note gives a blank half.
    // LierAccord ties the strings that held a struck or tied note, skips the dead one and leaves
    // the 9/4 already there.
    const struct {
        const char* before;
        int beat;
        void (cPartition::*command)();
        const char* after;
        int beatAfter;
    } cases[] = {
        {"5/1+7/2 3/1", 1, &cPartition::SupprimerNote, "7/2 3/1", 1},
        {"5/1 3/1", 1, &cPartition::SupprimerNote, "r 3/1", 1},
        {"5/1 3/1:8", 2, &cPartition::SupprimerNote, "5/1 _:8", 2},
        {"r 3/1", 1, &cPartition::SupprimerNote, "3/1", 1},
        {"5/1:2 r:8", 2, &cPartition::SupprimerNote, "5/1:2 _:2", 2},
        {"1/1 2/1+2/2 3/1", 2, &cPartition::SupprimerAccord, "1/1 3/1", 2},
        {"1/1 2/1:8(3)", 2, &cPartition::InsererAccord, "1/1 r:8(3) 2/1:8(3)", 2},
        {"1/1 _", 2, &cPartition::InsererAccord, "1/1 _", 2},
        {"1/1:8 2/1", 1, &cPartition::CopierAccordEnFin, "1/1:8 2/1 1/1:8", 2},
        {"1/1 _", 1, &cPartition::CopierAccordEnFin, "1/1 1/1", 2},
        {"1/1+2/2", 1, &cPartition::Silence, "r", 1},
        {"r", 1, &cPartition::NoteMorte, "x/1", 1},
        {"1/1 _", 2, &cPartition::NoteLiee, "1/1 t/1", 2},
        {"1/1+t/2+x/3+4/4 9/4", 2, &cPartition::LierAccord, "1/1+t/2+x/3+4/4 t/1+t/2+9/4", 2},
        {"_", 1, &cPartition::LierAccord, "_", 1},
    };
    for (const auto& [before, beat, command, after, beatAfter] : cases) {
        cPartition score = scoreOf(before);
        score.RestaurerCurseur({.NumAccord = beat});
        (score.*command)();
        EXPECT_EQ(notationOf(score), after) << before;
        EXPECT_EQ(score.Curseur().NumAccord, beatAfter) << before;
        // This is expected even of rows whose text does not change, such as LierAccord on a blank
        // first beat.
        EXPECT_TRUE(score.ChangementsNonEnregistres()) << before;
    }
}

TEST(BeatEntry, OnlyANewNoteTakesTheCurrentDynamic)
{
    cPartition score = scoreOf("_");
    score.SaisirFrette(5, TDynamique::pp);
    // 57 is too high for a fret, so the second digit replaces the fret of the note already there,
    // which keeps its pp.
    score.SaisirFrette(7, TDynamique::ff);
    EXPECT_EQ(score.NoteEnCours().Dynamique, TDynamique::pp);
}

TEST(BeatEntry, ANoteKeepsItsOwnDurationUntilItMatchesTheBeatAgain)
{
    cPartition score = scoreOf("5/1+7/2");
    const TNotes& notes = score.AccordEnCours().Notes;
    score.ChangerDuree(TCibleDuree::Note, TDuree::Blanche);
    score.ChangerDuree(TCibleDuree::Accord, TDuree::Croche);
    // The cursor is on string 1. Its note holds its own half, 960 ticks, while the other follows
    // the beat to an eighth, 240.
    EXPECT_EQ(std::pair(notes[1].Longueur(), notes[2].Longueur()), std::pair(960.0, 240.0));

    score.ChangerDuree(TCibleDuree::Note, TDuree::Croche);
    // Both notes are eighths again, so the triplet reaches both: 240 * 2 / 3 = 160.
    score.ChangerTriolet(3);
    EXPECT_EQ(std::pair(notes[1].Longueur(), notes[2].Longueur()), std::pair(160.0, 160.0));

    score.BasculerTrioletNote();
    EXPECT_EQ(std::pair(notes[1].Longueur(), notes[2].Longueur()), std::pair(240.0, 160.0));
}

TEST(BeatEntry, DurationsAreLockedWhileTheBarPlaysAlone)
{
    cPartition score = scoreOf("5/1");
    score.LectureMesure = true;
    score.BasculerPointe(TCibleDuree::Accord);
    EXPECT_EQ(notationOf(score), "5/1");
}

TEST(Limits, AFullBarTakesNoMoreBeats)
{
    cPartition score = scoreOf("1/1:64");
    // The bar fills up by its number of beats, not by its signature: 128 sixty-fourths last two
    // whole notes, twice a 4/4 bar.
    while (!score.MesurePiste(1, 1).EstPleine())
        score.InsererAccord();
    const cMesurePiste full = score.MesurePiste(1, 1);

    score.InsererAccord();
    score.CopierAccordEnFin();
    score.Deplacer(TCible::Accord, TSens::Dernier);
    // From the last beat of a full bar this goes to a new bar 2, where a bar with room would get
    // another beat.
    score.Deplacer(TCible::Accord, TSens::Suivant);

    EXPECT_EQ(full.NbAccords(), 128);
    EXPECT_TRUE(score.MesurePiste(1, 1) == full);
    EXPECT_EQ(score.Curseur().NumMesure, 2);
}

TEST(Limits, TheCursorStopsAtBar1024)
{
    cPartition score = scoreOf("1/1:1");
    // One bar plus 1023 reaches the limit, so neither move below may add a bar.
    score.InsererMesures(1, 1023);
    score.AllerMesure(1024);
    const cPartition before = score;

    score.Deplacer(TCible::Accord, TSens::Suivant);
    score.Deplacer(TCible::Mesure, TSens::Suivant);

    EXPECT_TRUE(score == before);
    EXPECT_EQ(score.Curseur(), before.Curseur());
}

TEST(Document, AnEditSendsOneNoticeAndMakesTheScoreWorthSaving)
{
    // Declared before the score that is given its address, so it is destroyed after that score.
    struct : cObservateurPartition {
        void PartitionChangee(TChangement change) override { notices.push_back(change); }
        std::vector<TChangement> notices;
    } observer;
    cPartition score = cPartition::Nouvelle({}, "Track");
    score.Observer(&observer);
    EXPECT_FALSE(score.ChangementsNonEnregistres());

    score.Remplacer(scoreOf("1/1 2/1"));
    // The edit is made on a temporary copy, which does not notify the observer of its source;
    // hence two notices, not three.
    cPartition(score).Silence();
    score.CopierAccordEnFin();

    ASSERT_EQ(observer.notices.size(), 2U);
    EXPECT_TRUE(Touche(observer.notices[0], TChangement::Remplacement));
    // The command sends a single notice with its kinds of change combined.
    EXPECT_EQ(observer.notices[1], TChangement::Curseur | TChangement::Cellule | TChangement::Informations);
    EXPECT_TRUE(score.ChangementsNonEnregistres());
    score.Enregistree();
    EXPECT_FALSE(score.Modifiee());
}

TEST(Barres, LieFromTheFirstStringDownToWhereALowerNoteStopsThem)
{
    using Barres = std::vector<std::pair<int, int>>; // fret and last string
    // Frets run from string 1, with 0 open and -1 not played. In the third row fret 5 is held to
    // string 6 and fret 7 to string 4, and the silent string 1 stops neither. In the second row
    // the 5 on string 1 is lower than 7 and rules out a barre there. An open string stops one too:
    // the fourth row ends at string 2.
    const std::tuple<TFrettesDiagramme, int, Barres> cases[] = {
        {{{1, 1, 2, 3, 3, 1}}, 1, {{1, 6}}},
        {{{5, 7, 7, 7, 5, -1}}, 5, {{5, 5}}},
        {{{-1, 7, 7, 7, 5, 5}}, 5, {{5, 6}, {7, 4}}},
        {{{3, 3, 0, 0, 2, 3}}, 1, {{3, 2}}},
        {{{2, 3, 2, 0, -1, -1}}, 1, {}},
        {{{0, 2, 2, 2, 2, -1}}, 1, {}},
    };
    for (const auto& [frets, base, expected] : cases) {
        TDiagrammeAccord chord{.CaseBase = base, .Frettes = frets};
        chord.CalculerBarres();
        Barres found;
        for (int barre = 1; barre <= chord.NbBarres; ++barre)
            found.emplace_back(chord.BarreCase[barre], chord.BarreFin[barre]);
        EXPECT_EQ(found, expected);
    }
}
