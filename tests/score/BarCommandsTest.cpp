/*
 * Checks what inserting, clearing, cutting, copying and pasting bars do to the music, the bar
 * headers and the cursor. Scores are built from a short text, where 8/1 is fret 8 on string 1, a
 * vertical line separates bars and _ is a blank beat, and they are turned back into that text for
 * comparison. The text carries no headers, so Mesures, which counts from 1, is compared on its
 * own. An empty string from brokenInvariant means that it found nothing broken.
 */
#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

const TReglagesPiste Bass{.NbCordes = 4};
const TReglagesPiste Drums = TReglagesPiste::Percussions("Drums");

} // namespace

TEST(Bars, AnInsertedBarTakesTheSignatureBeforeItAndTheCursor)
{
    cPartition score = scoreOf("1/1 | 2/1 _");
    score.Mesures[1].Signature() = {3, 4};
    score.AjouterMarker(2, {"Verse"});
    score.RestaurerCurseur({1, 2, 2, 3});

    ASSERT_TRUE(score.InsererMesure());

    // The blank beat that the cursor stood on is dropped from the old bar 2, which is now bar 3.
    EXPECT_EQ(notationOf(score), "1/1 | _ | 2/1");
    EXPECT_EQ(score.Mesures[2], (cMesure{{3, 4}}));
    EXPECT_TRUE(score.Mesures[3].Marker);
    // Track and string stay as they were, while the beat goes from 2 back to 1.
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{1, 2, 1, 3}));
}

TEST(Bars, ClearingOneTrackKeepsTheBarAndClearingAllResetsIt)
{
    cPartition score = scoreOf("1/1 | 2/1 | 3/1");
    addTrack(score, "4/1 | 5/1 | 6/1", Bass);
    const cMesure furnished{{6, 8}, true, 2, 1, cMarker{"Solo"}};
    score.Mesures[2] = furnished;

    score.ViderMesures({2, 3}, TPortee::PisteEnCours);
    EXPECT_EQ(notationOf(score), "1/1 | _ | _");
    EXPECT_EQ(notationOf(score, 2), "4/1 | 5/1 | 6/1");
    // Both tracks share the header, so clearing the bar on one of them leaves it alone.
    EXPECT_EQ(score.Mesures[2], furnished);

    score.ViderMesures({2, 2}, TPortee::ToutesPistes);
    EXPECT_EQ(notationOf(score, 2), "4/1 | _ | 6/1");
    EXPECT_EQ(score.Mesures[2], cMesure{});
    EXPECT_EQ(brokenInvariant(score), "");
}

TEST(Bars, ACutKeepsTheCursorInTheScoreAndLeavesAtLeastOneBar)
{
    cPartition score = scoreOf("1/1 | 2/1 | 3/1 | 4/1 4/2");
    score.Mesures[1].Signature() = {3, 4};
    score.RestaurerCurseur({1, 4, 2, 2});

    EXPECT_EQ(notationOf(score.CouperMesures({2, 3})), "2/1 | 3/1");
    EXPECT_EQ(notationOf(score), "1/1 | 4/1 4/2");
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{1, 2, 1, 2}));

    score.CouperMesures({1, 2});
    // Cutting all the remaining bars leaves a blank one with a default header, so the 3/4 set
    // above is gone too.
    EXPECT_EQ(notationOf(score), "_");
    EXPECT_EQ(score.Mesures[1], cMesure{});
    EXPECT_EQ(brokenInvariant(score), "");
}

TEST(Bars, PastingTwiceOnTheSecondOfThreeBars)
{
    // Two copied bars pasted twice give four. Overwriting from bar 2 needs bars 2 to 5, so the
    // score grows from three bars to five; the other modes add four and reach seven. The clipboard
    // holds the guitar alone, so the bass keeps its music and gets blank bars where the score
    // grows.
    const struct {
        TModeCollage mode;
        const char* guitar;
        const char* bass;
        int firstPasted;
    } cases[] = {
        {TModeCollage::SurSelection, "1/1 | 8/1 | 9/1 | 8/1 | 9/1", "4/1 | 5/1 | 6/1 | _ | _", 2},
        {TModeCollage::Inserer, "1/1 | 8/1 | 9/1 | 8/1 | 9/1 | 2/1 | 3/1", "4/1 | _ | _ | _ | _ | 5/1 | 6/1", 2},
        {TModeCollage::EnFin, "1/1 | 2/1 | 3/1 | 8/1 | 9/1 | 8/1 | 9/1", "4/1 | 5/1 | 6/1 | _ | _ | _ | _", 4},
    };
    cPartition source = scoreOf("8/1 | 9/1");
    source.Mesures[1] = {{5, 4}, true, 2, 1, cMarker{"Not copied"}};
    const cPartition clipboard = source.CopierMesures({1, 2}, TPortee::PisteEnCours);

    for (const auto& [mode, guitar, bass, firstPasted] : cases) {
        cPartition score = scoreOf("1/1 | 2/1 | 3/1");
        addTrack(score, "4/1 | 5/1 | 6/1", Bass);
        score.AllerMesure(2);

        ASSERT_TRUE(score.CollerMesures(clipboard, mode, 2));

        EXPECT_EQ(notationOf(score), guitar);
        EXPECT_EQ(notationOf(score, 2), bass);
        // The second copy starts two bars after the first. Its header has the 5/4 of the source
        // and nothing else from it.
        EXPECT_EQ(score.Mesures[firstPasted + 2], (cMesure{{5, 4}}));
        EXPECT_EQ(score.Curseur().NumMesure, 2);
        EXPECT_EQ(brokenInvariant(score), "");
    }
}

TEST(Bars, ACutOfALoneDrumTrackCanBePastedBack)
{
    cPartition score = scoreOf("36/6 | 38/5", Drums);
    const cPartition clipboard = score.CouperMesures({1, 1});

    ASSERT_TRUE(score.CollerMesures(clipboard, TModeCollage::EnFin, 1));
    EXPECT_EQ(notationOf(score), "38/5 | 36/6");
}

TEST(Bars, TheTracksThatAClipboardLacksKeepTheirMusic)
{
    cPartition score = scoreOf("1/1 | 2/1");
    addTrack(score, "3/1 | 4/1", Bass);
    const cPartition clipboard = score.CopierMesures({2, 2}, TPortee::ToutesPistes);
    addTrack(score, "36/6 | 38/5", Drums);
    // The cursor is on the drums, yet a clipboard of two tracks goes to tracks 1 and 2, not to the
    // one under the cursor.
    score.AllerPiste(3);

    ASSERT_TRUE(score.CollerMesures(clipboard, TModeCollage::SurSelection, 1));

    EXPECT_EQ(notationOf(score, 2), "4/1 | 4/1");
    EXPECT_EQ(notationOf(score, 3), "36/6 | 38/5");
    EXPECT_EQ(brokenInvariant(score), "");
}

TEST(Bars, AClipboardThatDoesNotFitChangesNothing)
{
    // In turn: four strings for the six-string current track, drums for a guitar, six strings for
    // the bass, and one track too many.
    const std::vector<TReglagesPiste> misfits[] = {{Bass}, {Drums}, {{}, {}}, {{}, Bass, Bass}};
    cPartition score = scoreOf("1/1");
    addTrack(score, "2/1", Bass);
    const TContenuPartition before = score;

    for (const auto& tracks : misfits) {
        cPartition clipboard = scoreOf("9/1", tracks.front());
        for (std::size_t track = 1; track < tracks.size(); ++track)
            addTrack(clipboard, "9/1", tracks[track]);
        EXPECT_FALSE(score.CollerMesures(clipboard, TModeCollage::Inserer, 1));
    }
    // MaxMesures copies after the existing bar make one bar too many. Overwriting from bar 1 ends
    // exactly at the limit, so the same number is accepted below and leaves no room for an
    // insertion.
    EXPECT_FALSE(score.CollerMesures(scoreOf("9/1"), TModeCollage::EnFin, MaxMesures));
    EXPECT_TRUE(before == score);

    EXPECT_TRUE(score.CollerMesures(scoreOf("9/1"), TModeCollage::SurSelection, MaxMesures));
    EXPECT_FALSE(score.InsererMesure());
}
