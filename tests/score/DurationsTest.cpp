/*
 * Checks the arithmetic of time and curves: note lengths in ticks, 480 to a quarter note, their
 * conversion back to a written value, rounding, and the value of a bend between its points. It
 * also checks the walks along one string, which find neighbouring and earlier notes and how long a
 * note sounds. Positions are written as track, bar, beat and string.
 */
#include "score/model/uArrondi.h"
#include "support/Scores.h"

#include <gtest/gtest.h>

using enum TDuree;

TEST(Durations, DotsAndTupletsScaleTheValue)
{
    // A dot multiplies by 3/2. Tuplets of 5 to 7 take the time of 4 and those of 9 to 13 the time
    // of 8: a quarter in a 5 lasts 480 * 4 / 5 = 384, in a 10 480 * 8 / 10, the same. The dotted
    // triplet eighth comes back to 240 because 3/2 and 2/3 cancel.
    const std::pair<TRythme, double> lengths[] = {
        {{Ronde}, 1920},
        {{QCroche, true}, 45},
        {{Croche, true, 3}, 240},
        {{Noire, false, 5}, 384},
        {{Noire, false, 6}, 320},
        {{Noire, false, 7}, 1920.0 / 7},
        {{Noire, false, 9}, 3840.0 / 9},
        {{Noire, false, 10}, 384},
        {{Noire, false, 11}, 3840.0 / 11},
        {{Noire, false, 12}, 320},
        {{Noire, false, 13}, 3840.0 / 13},
    };
    for (const auto& [rhythm, ticks] : lengths)
        EXPECT_DOUBLE_EQ(rhythm.Longueur(), ticks) << int{rhythm.Triolet};
    EXPECT_EQ((TSignature{7, 8}.Longueur()), 1680);
}

TEST(Durations, ALengthBetweenTwoValuesTakesTheShorter)
{
    // A length 7 ticks short of a value still takes it: 38 gives 45 and 473 gives 480. But 37 and
    // 472 are 8 short and fall back to 30 and 360. Zero gives the shortest value, and 2880 a whole
    // note without its dot.
    const std::pair<double, TRythme> values[] = {
        {0, {QCroche}}, {37, {QCroche}},      {38, {QCroche, true}},   {90, {TCroche, true}}, {472, {Croche, true}},
        {473, {Noire}}, {750, {Noire, true}}, {1900, {Blanche, true}}, {2880, {Ronde}},
    };
    for (const auto& [ticks, rhythm] : values)
        EXPECT_EQ(DureeDepuisTicks(ticks), rhythm) << ticks;
}

TEST(Durations, HalvesRoundToEven)
{
    for (const auto& [real, whole] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}})
        EXPECT_EQ(Arrondir(real), whole) << real;
}

TEST(AlongAString, WalksCrossBarLinesAndStopAtTheEnds)
{
    const cPartition score = scoreOf("5/1 t/1 | 2/2 | r 7/1");
    const TPositionCurseur last{1, 3, 2, 1};

    EXPECT_EQ(score.PositionSuivante({1, 1, 2, 4}), (TPositionCurseur{1, 2, 1, 4}));
    EXPECT_EQ(score.PositionPrecedente({1, 2, 1, 4}), (TPositionCurseur{1, 1, 2, 4}));
    EXPECT_EQ(score.PositionPrecedente({}), std::nullopt);
    EXPECT_EQ(score.PositionSuivante(last), std::nullopt);
    // On string 1 the rest and bar 2 hold nothing. The tie in bar 1 counts as a note here, while
    // the search for a struck note goes on to 5/1.
    EXPECT_EQ(score.NoteNonVidePrecedente(last), (TPositionCurseur{1, 1, 2, 1}));
    EXPECT_EQ(score.NoteAttaqueePrecedente(last), TPositionCurseur{});
    EXPECT_EQ(score.NoteAttaqueePrecedente({1, 3, 2, 3}), std::nullopt);
}

TEST(AlongAString, ANoteSoundsThroughTiesAndLetRing)
{
    // A tie reaches over a beat without the string, 3 * 480 = 1440, but not over a whole bar
    // without it. Let ring lasts until the string is struck again or a rest comes, and here no
    // further than the first beat of the next bar: 3 * 480 + 960 = 2400.
    const struct {
        const char* music;
        bool letRing;
        double ticks;
    } cases[] = {
        {"5/1 2/2 2/2", false, 480},     {"5/1 | t/1:2 t/1:8 7/1", false, 1680},
        {"5/1 2/2 t/1", false, 1440},    {"5/1:1 | t/1:1 | t/1:1 | t/1:1", false, 7680},
        {"5/1 | 2/2 | t/1", false, 480}, {"5/1 2/2 x/1 2/2", true, 960},
        {"5/1 2/2 r 2/2", true, 960},    {"5/1 2/2 2/2 | 2/2:2 2/2 2/2", true, 2400},
        {"5/1 | 2/2 | 2/2", true, 960},
    };
    for (const auto& [music, letRing, ticks] : cases) {
        cPartition score = scoreOf(music);
        score.NoteEnCours().Effets.Assurer().LetRing = letRing;
        EXPECT_EQ(score.DureeSonore({}).Longueur, ticks) << music;
    }
}

TEST(BendCurve, RunsStraightBetweenItsPoints)
{
    const cEffet_Bend bend{.Points = {{0, 0, 2}, {20, 50}, {40, 50}, {60, 300}}};

    // A quarter of the way from 0 to 50 is 12.5, which gives 12.
    EXPECT_EQ(bend.ValeurA(5, true), (cEffet_Forme{5, 12, 2}));
    EXPECT_EQ(bend.ValeurA(30, false), (cEffet_Forme{30, 50, 0}));
    EXPECT_EQ(bend.ValeurA(30, true), (cEffet_Forme{30, 50, 1}));
    EXPECT_EQ(bend.ValeurA(60, true), (cEffet_Forme{60, 300, 0}));
    EXPECT_EQ(bend.ValeurMax(), 300);
    EXPECT_EQ(cEffet_Bend().ValeurA(30, true).Valeur, 0);
}
