/*
 * Checks how pitches become staff notes and back, which notes of a beat are drawn in the second
 * column, and what toggling a staff step does to a beat. Steps count letters, seven to the octave,
 * while pitches count semitones, so the same step gives different pitches depending on the key and
 * the sign.
 */
#include "editing/palettes/uSolfege.h"

#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

constexpr int MiddleC = 60;
constexpr int MiddleCStep = 35;

} // namespace

TEST(StaffNotes, EveryPitchIsSpelledForEveryKeyAndReadsBack)
{
    // For each pitch class from C, in the keys -7 to 7: its letter (a small one is of the neighbouring octave),
    // and the sign before it.
    constexpr std::pair<const char*, const char*> spellings[] = {
        {"CCCCCCCCCbbbbbb", "nn.......#####."}, {"DDDDDDDCCCCCCCC", "....bbb##......"},
        {"DDDDDDDDDDDDDDD", "nnnn.......nnnn"}, {"EEEEEEEDDDDDDDD", "......b####...."},
        {"EEEEEEEEEEEEEEE", "nnnnnn.......nn"}, {"FFFFFFFFFFFFFEE", "n.......nnnnn.."},
        {"GGGGGGGFFFFFFFF", "...bbbb#......."}, {"GGGGGGGGGGGGGGG", "nnn.......nnnnn"},
        {"AAAAAAAGGGGGGGG", ".....bb###....."}, {"AAAAAAAAAAAAAAA", "nnnnn.......nnn"},
        {"BBBBBBBAAAAAAAA", ".......#####..."}, {"ccBBBBBBBBBBBBB", "..nnnnn.......n"},
    };
    int pitch = MiddleC;
    for (const auto& [expectedLetters, expectedSigns] : spellings) {
        std::string letters;
        std::string signs;
        for (int key = -7; key <= 7; ++key) {
            const TNoteEcrite note = PositionNote(pitch, key);
            // Index 0 is the B just below middle C and index 8 the C above; at() throws if a note
            // lands further away.
            letters += std::string_view("bCDEFGABc").at(static_cast<std::size_t>(note.Pas - MiddleCStep + 1));
            // Relies on the order of the accident values: none, sharp, flat, natural. In key 7,
            // pitch 60 is a B without a sign, as the key already sharpens it.
            signs += ".#bn"[static_cast<int>(note.Accident)];
            EXPECT_EQ(HauteurEcrite(note, key), pitch) << "key " << key;
        }
        EXPECT_EQ(letters, expectedLetters);
        EXPECT_EQ(signs, expectedSigns) << letters;
        ++pitch;
    }
}

TEST(StaffNotes, NeighbouringStepsTakeTurnsInTwoColumns)
{
    // A, B, C, a dead note and G.
    std::vector<std::pair<int, bool>> drawn;
    for (const TNoteDePortee& note : NotesDePortee(scoreOf("3/1+1/2+4/3+7/4+x/5")))
        drawn.emplace_back(note.Corde, note.Decalee);
    // Notes come from the lowest up, without the dead one. A, B and C are adjacent steps, so B
    // alone is shifted; G touches no neighbour and stays in the first column.
    EXPECT_EQ(drawn, (std::vector<std::pair<int, bool>>{{4, false}, {3, true}, {2, false}, {1, false}}));
}

// F is pitch 65, fret 1 of the first string, or 66 in the key of one sharp. An occupied string is
// passed over, so F sharp beside 5/1 goes to 7/2, but a dead note gives up its place. A note on
// the step is removed whatever its sign, as with 2/1. Step 10 is below every string.
TEST(StaffNotes, AStepLosesItsNoteOrGetsOneAtTheLowestFreeFret)
{
    constexpr int F = MiddleCStep + 3;
    const std::tuple<const char*, int, TNoteEcrite, const char*> cases[] = {
        {"_", 0, {F}, "1/1"},
        {"_", 1, {F}, "2/1"},
        {"_", 1, {F, TAccident::Becarre}, "1/1"},
        {"_", 1, {F, TAccident::Bemol}, "0/1"},
        {"5/1", 0, {F, TAccident::Diese}, "5/1+7/2"},
        {"x/1", 0, {F}, "1/1"},
        {"2/1+0/3", 0, {F}, "0/3"},
        {"0/3", 0, {10}, "0/3"},
    };
    for (const auto& [before, key, note, after] : cases) {
        cPartition score = scoreOf(before);
        score.Tonalite = key;
        // The return value must tell whether the beat changed.
        EXPECT_EQ(BasculerNoteEcrite(score, note), std::string(before) != after) << before;
        EXPECT_EQ(notationOf(score), after) << before;
    }
}
