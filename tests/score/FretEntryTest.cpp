/*
 * Types digits one at a time and checks the resulting fret on guitar, drums and banjo.
 */
#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

int fretAfterTyping(std::string_view digits, const TReglagesPiste& track = {}, int string = 1)
{
    cPartition score = scoreOf("_", track);
    score.AllerCorde(string);
    for (const char digit : digits)
        score.SaisirFrette(digit - '0', DynamiqueParDefaut);
    return score.NoteEnCours().Frette;
}

} // namespace

TEST(FretEntry, TwoDigitsMakeOneFretUpToThirty)
{
    // A second digit joins the first only up to 30; otherwise it starts a new fret, so 35 leaves
    // 5.
    for (const auto& [digits, fret] : {std::pair{"12", 12}, {"30", 30}, {"35", 5}, {"75", 5}, {"123", 3}})
        EXPECT_EQ(fretAfterTyping(digits), fret) << digits;
}

TEST(FretEntry, DrumKeysTakeAnyTwoDigits)
{
    EXPECT_EQ(fretAfterTyping("42", TReglagesPiste::Percussions("Drums")), 42);
}

TEST(FretEntry, TheShortBanjoStringStartsAtTheFifthFret)
{
    // A lone 2 becomes 2 + 5 = 7, yet the typed digit still counts: another 2 makes 22. 34 is too
    // high, so its 4 starts anew as 9.
    for (const auto& [digits, fret] : {std::pair{"0", 0}, {"2", 7}, {"22", 22}, {"10", 10}, {"7", 7}, {"34", 9}})
        EXPECT_EQ(fretAfterTyping(digits, {.NbCordes = 5, .Banjo = true}, 5), fret) << digits;
}
