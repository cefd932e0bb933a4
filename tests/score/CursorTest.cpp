/*
 * Checks where the cursor lands for each target and direction, and what a move does to the music.
 * Moving can write: it adds a blank beat or a bar to enter, and takes away a trailing blank beat
 * on leaving. The table therefore compares the text of the score as well as the position. A move
 * also ends the typing of a fret, even when the cursor has nowhere to go.
 */
#include "support/Scores.h"

#include <gtest/gtest.h>

using enum TCible;
using enum TSens;

namespace {

std::tuple<int, int, int> barBeatString(const cPartition& score)
{
    return {score.Curseur().NumMesure, score.Curseur().NumAccord, score.Curseur().NumCorde};
}

} // namespace

TEST(Cursor, MovesAlongATrackAndMakesRoomToWrite)
{
    // A full 4/4 bar sends the cursor on; otherwise a blank of the same duration is added. The
    // septuplet beats, 3 * 3840/7 + 1920/7, make 1920 ticks only up to rounding and must still
    // count as full. The dotted whole note, 2880, overshoots the bar and gets another beat all the
    // same. Going on from a trailing blank beat does nothing, and a bar's only beat is kept on
    // leaving even if blank.
    const struct {
        const char* before;
        TPositionCurseur from;
        TCible target;
        TSens way;
        const char* after;
        std::tuple<int, int, int> to;
    } cases[] = {
        {"1/1:2 2/1:2 | 3/1", {1, 1, 2, 3}, Accord, Suivant, "1/1:2 2/1:2 | 3/1", {2, 1, 3}},
        {"1/1:8.", {}, Accord, Suivant, "1/1:8. _:8.", {1, 2, 1}},
        {"1/1:1", {}, Accord, Suivant, "1/1:1 | _:1", {2, 1, 1}},
        {"1/1:1.", {}, Accord, Suivant, "1/1:1. _:1.", {1, 2, 1}},
        {"r:2(7) r:2(7) r:2(7) r:4(7) | _", {1, 1, 4}, Accord, Suivant, "r:2(7) r:2(7) r:2(7) r:4(7) | _", {2, 1, 1}},
        {"1/1 _", {1, 1, 2}, Accord, Suivant, "1/1 _", {1, 2, 1}},
        {"1/1 2/1 _", {1, 1, 3}, Accord, Precedent, "1/1 2/1", {1, 2, 1}},
        {"1/1 2/1 | _", {1, 2, 1}, Accord, Precedent, "1/1 2/1 | _", {1, 2, 1}},
        {"1/1 2/1 _", {1, 1, 3}, Accord, Premier, "1/1 2/1", {1, 1, 1}},
        {"1/1 2/1 3/1", {}, Accord, Dernier, "1/1 2/1 3/1", {1, 3, 1}},
        {"1/1 2/1", {1, 1, 2}, Mesure, Precedent, "1/1 2/1", {1, 1, 1}},
        {"1/1 _ | 2/1 3/1", {1, 1, 2}, Mesure, Dernier, "1/1 | 2/1 3/1", {2, 2, 1}},
        {"1/1 _", {1, 1, 2}, Mesure, Suivant, "1/1 | _", {2, 1, 1}},
        {"1/1", {}, Corde, Precedent, "1/1", {1, 1, 6}},
        {"1/1", {1, 1, 1, 6}, Corde, Suivant, "1/1", {1, 1, 1}},
    };
    for (const auto& [before, from, target, way, after, to] : cases) {
        cPartition score = scoreOf(before);
        score.RestaurerCurseur(from);
        score.Deplacer(target, way);
        EXPECT_EQ(notationOf(score), after) << before;
        EXPECT_EQ(barBeatString(score), to) << before;
    }
}

TEST(Cursor, ANewBarComesOnEveryTrackWithTheSignatureAlone)
{
    cPartition score = scoreOf("1/1");
    addTrack(score, "2/1");
    score.Mesures[1] = {{6, 8}, true, 2, 1, cMarker{"A"}};
    score.Deplacer(Mesure, Suivant);

    EXPECT_EQ(score.Mesures[2], (cMesure{{6, 8}}));
    EXPECT_EQ(notationOf(score, 2), "2/1 | _");
}

TEST(Cursor, SkipsHiddenTracksAndKeepsToTheStringsThere)
{
    cPartition score = scoreOf("_");
    for (int track = 2; track <= 4; ++track)
        addTrack(score, "_", {.NbCordes = 4});
    score.Pistes[2].Visible = score.Pistes[3].Visible = false;
    const auto move = [&](TSens way) {
        score.Deplacer(Piste, way, TParcours::PistesAffichees);
        return score.Curseur().NumPiste;
    };
    score.AllerCorde(6);

    EXPECT_EQ(move(Suivant), 4);
    // A four-string track has no string 6, so the cursor drops to the last one it has.
    EXPECT_EQ(score.Curseur().NumCorde, 4);
    EXPECT_EQ(move(Precedent), 1);
    score.Pistes[4].Visible = false;
    EXPECT_EQ(move(Dernier), 1);
    score.Pistes[1].Visible = false;
    // With all tracks hidden the move still goes on to track 2 and makes it visible, so the cursor
    // does not end on a hidden track.
    EXPECT_EQ(move(Suivant), 2);
    EXPECT_TRUE(score.Pistes[2].Visible);
}

TEST(Cursor, JumpsBetweenMarkers)
{
    cPartition score = scoreOf("_ | _ | _ | _ | _");
    score.AjouterMarker(2, {"Verse"});
    score.AjouterMarker(4, {"Chorus"});
    // Without a marker further on in the chosen direction the cursor stays, at bar 1 going back
    // and at bar 4 going on.
    for (const auto& [way, bar] : {std::pair{Precedent, 1}, {Suivant, 2}, {Suivant, 4}, {Suivant, 4}, {Precedent, 2}}) {
        score.Deplacer(Marker, way);
        EXPECT_EQ(score.Curseur().NumMesure, bar);
    }
    // 9 is past both markers and leads to the last one.
    score.AllerMarker(9);
    EXPECT_EQ(score.Curseur().NumMesure, 4);
}

TEST(Cursor, AMoveEndsATwoDigitFret)
{
    cPartition score = scoreOf("_");
    score.SaisirFrette(1, DynamiqueParDefaut);
    // There is no other track to go to, but the pending 1 is closed, so 2 replaces it instead of
    // making 12.
    score.Deplacer(Piste, Precedent);
    score.SaisirFrette(2, DynamiqueParDefaut);
    EXPECT_EQ(notationOf(score), "2/1");
}
