/*
 * Checks the tools that rework bars, durations, strings and effects of existing music. Most cases
 * write a score in short notation, run one tool and compare the notation that comes back. The
 * random cases have no written result to compare with, so they look at what is heard, through
 * notesOf, and at how full the bars are. Lengths are in ticks, 480 to a quarter, and tuplets make
 * them fractional, hence the small tolerances.
 */
#include "score/edit/uTools.h"
#include "support/Scores.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

const TReglagesPiste Banjo{.NbCordes = 5, .Accordage = {{62, 59, 55, 50, 67}}, .Banjo = true};
constexpr std::string_view Septuplets = "0/1:4(7) 1/1:4(7) 2/1:4(7) 3/1:4(7) 4/1:4(7) 5/1:4(7) r:4(7)";

std::string rebarred(std::string_view notation, TSignature signature = {})
{
    cPartition score = scoreOf(notation);
    score.ChangerSignature(signature, true);
    // Expectations and not assertions, because an ASSERT macro returns without a value and so
    // needs a void function.
    EXPECT_TRUE(RedecouperPiste(score));
    EXPECT_EQ(brokenInvariant(score), "");
    return notationOf(score);
}

// One attacked note with its ties folded in, so a note that rebarring splits at a bar line still
// compares equal.
struct HeardNote {
    double start;
    double end;
    std::pair<int, int> stringAndFret;
};

/// With the beats laid end to end.
std::vector<HeardNote> notesOf(const cPartition& score)
{
    std::vector<HeardNote> notes;
    double time = 0;
    // Time advances by the beats' own lengths and not by the bars', so unfilled or overfull bars
    // do not shift what follows. That makes the times comparable before and after rebarring.
    for (std::optional<TPositionCurseur> at = TPositionCurseur{}; at; at = score.PositionSuivante(*at)) {
        for (TPositionCurseur on = *at; on.NumCorde <= 6; ++on.NumCorde)
            if (score.Note(on).EstAttaquee())
                notes.push_back({time, time + score.DureeSonore(on).Longueur, {on.NumCorde, score.Note(on).Frette}});
        time += score.Accord(*at).Longueur();
    }
    return notes;
}

/// Plain and dotted values and whole tuplet groups, with bar lines anywhere between them.
std::string randomNotation(std::mt19937& random, bool fastTuplets)
{
    // Each value comes with the number of beats that complete its group, so 8(3) is written three
    // times. The groups of 9, 11 and 13 must stay the last three, because the draw leaves them out
    // by shortening the range.
    constexpr std::pair<const char*, int> Groups[] = {{"1", 1},     {"2.", 1},      {"4", 1},      {"4.", 1},
                                                      {"8", 1},     {"16", 1},      {"4(3)", 3},   {"8(3)", 3},
                                                      {"8(5)", 5},  {"16(6)", 6},   {"8(7)", 7},   {"16(10)", 10},
                                                      {"16(9)", 9}, {"16(11)", 11}, {"16(13)", 13}};
    std::string notation;
    for (int group = 0; group < 20; ++group) {
        const auto [value, count] = Groups[random() % (std::size(Groups) - (fastTuplets ? 0 : 3))];
        notation += group > 0 && random() % 3 == 0 ? "|" : "";
        for (int beat = 0; beat < count; ++beat) {
            // Unless the beat is a rest, string 6 carries fret 3 as a second note, so the drawn
            // note keeps to strings 1 to 5.
            const std::string note = std::to_string(random() % 20) + "/" + std::to_string(1 + random() % 5);
            notation += (random() % 5 == 0 ? "r" : note + "+3/6") + ":" + value + " ";
        }
    }
    return notation;
}

/// What plain rests, the longest first, leave of a gap: the slow and obvious way to fill a bar.
double leftByPlainRests(double gap)
{
    // Goes from a whole rest of 1920 ticks down to a sixty-fourth of 30. A gap of 502.86 takes one
    // quarter rest and leaves 22.86.
    for (int rest = 4 * TicksParNoire; rest >= TicksParNoire / 16; rest /= 2)
        while (gap >= rest - 1e-6)
            gap -= rest;
    return gap;
}

/// How much of each bar of the track its beats leave unfilled; negative for a bar that overflows.
std::vector<double> shortfalls(const cPartition& score)
{
    std::vector<double> gaps;
    for (int bar = 1; bar <= score.NbMesures(); ++bar)
        gaps.push_back(score.Mesures[bar].Longueur() - score.Pistes[1].Cellules[bar].Longueur());
    return gaps;
}

} // namespace

TEST(BarLengthCheck, FindsTheFirstWrongBarAndAcceptsSeptupletsAndEmptyBars)
{
    cPartition score = scoreOf(std::string(Septuplets) + " | _ | r:1");
    EXPECT_EQ(PremiereMesureFausse(score), std::nullopt);
    addTrack(score, "r:1 | _ | 0/1 | 0/1:1 r");
    EXPECT_EQ(PremiereMesureFausse(score), (TPositionCurseur{.NumPiste = 2, .NumMesure = 3}));
}

TEST(CompletingBars, FillsWithRestsAndShortensByRestsOnly)
{
    // In the third case the notes alone run a quarter past the bar and stay, while what follows
    // them goes. In the quintuplet case the eighth rest is replaced: two notes take 768 ticks, and
    // a dotted half in the same quintuplet is 1440 x 4/5 = 1152, which makes 1920.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0/1", "0/1 r:2 r"},
        {"r:8 | _", "r:1 | r:1"},
        {"0/1:1 0/1 r _", "0/1:1 0/1"},
        {"0/1:2 r r", "0/1:2 r r"},
        // Plain rests would leave it a third of a sixteenth short.
        {"0/1:2. 0/1:4(3)", "0/1:2. 0/1:4(3) r:8(3)"},
        {"0/1:4(5) 0/1:4(5) r:8", "0/1:4(5) 0/1:4(5) r:2.(5)"},
        {Septuplets, Septuplets},
    };
    for (const auto& [before, after] : cases) {
        cPartition score = scoreOf(before);
        CompleterMesures(score);
        EXPECT_EQ(notationOf(score), after);
    }
}

TEST(CompletingBars, NeverOverfillsABarThatEndsInsideATuplet)
{
    struct Case {
        std::string_view music;
        TSignature signature;
    };
    // None of these can be filled exactly by the rests of one tuplet after a few plain ones.
    const Case cases[] = {
        {"0/1:16(3) 1/1:1(7)", {7, 8}},   {"0/1:4(5) 1/1:16(7)", {4, 4}},
        {"0/1:8.(3) 1/1:32(13)", {3, 4}}, {"0/1:2.(5) 1/1:8(13) 2/1:16(11)", {5, 4}},
        {"0/1:16(13) 1/1:8.(7)", {2, 4}}, {"0/1:4.(9) 1/1:64(13)", {6, 8}},
    };
    for (const auto& [music, signature] : cases) {
        cPartition score = scoreOf(music);
        score.ChangerSignature(signature, true);
        // Taken before completing, as the yardstick for plain rests: in the second case 1920 - 384
        // - 68.57 leaves 1467.43, and a half and a quarter rest bring that to 27.43. The tool may
        // do no worse.
        const double gap = score.Mesures[1].Longueur() - score.Pistes[1].Cellules[1].Longueur();
        CompleterMesures(score);
        const std::string completed = notationOf(score);
        EXPECT_TRUE(completed.starts_with(music)) << completed;
        const double left = shortfalls(score)[0];
        EXPECT_GE(left, -1e-6) << completed;
        EXPECT_LE(left, leftByPlainRests(gap) + 1e-6) << completed;
        EXPECT_LT(left, TicksParNoire / 16) << completed;

        CompleterMesures(score);
        EXPECT_EQ(notationOf(score), completed) << "completing again changes nothing";
    }
}

TEST(CompletingBars, ASeptupletWholeAfterATripletSixteenthInSevenEightLeavesTheBarShort)
{
    cPartition score = scoreOf("0/1:16(3) 1/1:1(7)");
    score.ChangerSignature({7, 8}, true);
    CompleterMesures(score);
    // 80 + 1097.14 + 480 ticks: a sixty-fourth more would run past 1680.
    EXPECT_EQ(notationOf(score), "0/1:16(3) 1/1:1(7) r");
}

TEST(CompletingBars, KeepsARestThatCarriesATempoChange)
{
    cPartition score = scoreOf("0/1 r r:8");
    // The rest after this one gives way to a half rest, but this one must not be merged with it,
    // or the tempo change would be lost.
    score.Accord({.NumAccord = 2}).TableMix.Assurer().Tempo = 90;
    CompleterMesures(score);
    EXPECT_EQ(notationOf(score), "0/1 r r:2");
    EXPECT_EQ(score.Accord({.NumAccord = 2}).TableMix.OuVide().Tempo, 90);
}

TEST(Rebarring, TiesAcrossBarLinesAddsBarsAndKeepsTuplets)
{
    // The last chord starts at 1440 and lasts 1440 ticks, so 480 stay before the bar line and 960
    // go on as ties on both strings; a half rest fills the added bar.
    EXPECT_EQ(rebarred("0/1 1/1 2/1 3/1+4/2:2."), "0/1 1/1 2/1 3/1+4/2 | t/1+t/2:2 r:2");
    EXPECT_EQ(rebarred("0/1:1 | _ | 1/1:1 | _", {3, 4}), "0/1:2. | t/1 1/1:2 | t/1:2 r | r:2 r");
    EXPECT_EQ(rebarred(Septuplets), Septuplets);
    EXPECT_EQ(rebarred("0/1:1.", {6, 4}), "0/1:1.");
    // The second triplet note starts at 1760 and lasts 320, so the bar line halves it into two
    // tied triplet eighths of 160.
    EXPECT_EQ(rebarred("r:2. 0/1:4(3) 1/1:4(3) 2/1:4(3)"), "r:2. 0/1:4(3) 1/1:8(3) | t/1:8(3) 2/1:4(3) r:2 r");
    EXPECT_EQ(rebarred("r:2. 0/1:4(3)"), "r:2. 0/1:4(3) r:8(3)");
}

TEST(Rebarring, StartsANoteOnTheBarLineWhenNoValueCanWriteItsDistanceToIt)
{
    // The second triplet note comes 10 ticks before the bar line, or 10 ticks after it.
    EXPECT_EQ(rebarred("r:16 r:64 0/1:16(3) 1/1:16(3) 2/1:16(3)", {1, 8}),
              "r:16 r:64 0/1:32. | 1/1:32(3) t/1:64.(3) 2/1:16(3) r:32 r:64");
    EXPECT_EQ(rebarred("r:32. 0/1:8(3) 1/1:16(3)", {1, 8}), "r:32. 0/1:16 t/1:64 | 1/1:32. r:16 r:64");
}

TEST(Rebarring, ALastBeatThatOverhangsTheBarByLessThanAnyValueEndsWithTheBar)
{
    // A whole triplet, a half septuplet and a quintuplet sixteenth run 4.57 ticks past the bar line.
    const std::string music = rebarred("0/1:1(3) 1/1:2(7) 2/1:16(5)");
    EXPECT_EQ(music.find('|'), std::string::npos) << music;
}

TEST(Rebarring, KeepsEveryNoteAtItsTimeAndLengthAndFillsEveryBar)
{
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        // Only tuplets of 9, 11 and 13 can come nearer to a bar line than the shortest value.
        const bool fastTuplets = round % 2 == 1;
        // Fifteen ticks is half the shortest value of 30, which leaves room for a note too near a
        // bar line to be moved onto it.
        const double tolerance = fastTuplets ? 15 : 1e-6;
        cPartition score = scoreOf(randomNotation(random, fastTuplets));
        for (cMesure& bar : score.Mesures)
            bar.Signature() = {static_cast<int>(2 + random() % 6), 2 << random() % 3};
        const auto before = notesOf(score);
        ASSERT_TRUE(RedecouperPiste(score));
        ASSERT_EQ(brokenInvariant(score), "");
        ASSERT_EQ(PremiereMesureFausse(score), std::nullopt) << notationOf(score);
        const auto isSame = [&](const HeardNote& a, const HeardNote& b) {
            return a.stringAndFret == b.stringAndFret && std::abs(a.start - b.start) < tolerance &&
                   std::abs(a.end - b.end) < tolerance;
        };
        // Also fails when the counts or the order differ, so no note may be lost, doubled or split
        // into two attacks.
        ASSERT_TRUE(std::ranges::equal(notesOf(score), before, isSame)) << round << ": " << notationOf(score);
    }
}

TEST(Rebarring, NeverOverfillsABarAndKeepsEveryNoteWhenTupletsCrossItsLines)
{
    // Lone tuplet notes, so that bar lines fall where no value can write what is left of a bar.
    constexpr std::string_view Values[] = {"16(3)", "1(7)", "4(5)", "8.(3)", "32(13)", "8(13)", "16(11)", "4.", "8"};
    std::mt19937 random(14);
    for (int round = 0; round < 40; ++round) {
        std::string music;
        for (int beat = 0; beat < 24; ++beat)
            music += std::to_string(random() % 12) + "/" + std::to_string(1 + random() % 6) + ":" +
                     std::string(Values[random() % std::size(Values)]) + " ";
        cPartition score = scoreOf(music);
        score.ChangerSignature({static_cast<int>(2 + random() % 6), 4 << random() % 2}, true);
        const std::size_t notes = notesOf(score).size();
        ASSERT_TRUE(RedecouperPiste(score));
        ASSERT_EQ(brokenInvariant(score), "");
        ASSERT_EQ(notesOf(score).size(), notes) << "no note is lost";
        for (const double left : shortfalls(score)) {
            ASSERT_GE(left, -1e-6) << round << ": " << notationOf(score);
            ASSERT_LT(left, TicksParNoire / 16) << round << ": " << notationOf(score);
        }
    }
}

TEST(Rebarring, ChangesNothingWhenTheResultCannotBeHeld)
{
    const auto cellOf = [](TDuree value) { return cMesurePiste{{MaxAccords, cAccord::Silence(6, {value})}}; };
    for (const auto& [value, signature] : {std::pair{TDuree::Ronde, TSignature{1, 8}}, {TDuree::QCroche, {9, 4}}}) {
        cPartition score = scoreOf("_ | _");
        score.ChangerSignature(signature, true);
        // Both bars are packed with MaxAccords rests of one value, set directly and not through
        // editing commands. The tool must then refuse as a whole: answer false and leave the
        // contents as copied, not half rebarred.
        score.Pistes[1].Cellules = {2, cellOf(value)};
        const TContenuPartition before = score;
        EXPECT_FALSE(RedecouperPiste(score));
        EXPECT_TRUE(before == score);
    }
}

TEST(MovingANote, GoesToTheNearestFreeStringThatPlaysItsPitch)
{
    struct Case {
        std::string_view before;
        int string;
        TSens direction;
        std::string_view after;
        TReglagesPiste track = {};
    };
    // Moving keeps the pitch: 0/1 is 64, string 2 is taken by another note, and 55 + 9 gives 64 on
    // string 3, with the tied note going along. On the banjo the frets of string 5 count from 5,
    // so 19/4, which is 50 + 19 = 69, becomes 67 + 7 - 5. A percussion number stays the same on
    // the new string.
    const Case cases[] = {
        {"0/1+1/2 t/1", 1, TSens::Suivant, "1/2+9/3 t/3"},
        {"3/2", 2, TSens::Precedent, "3/2"},
        {"26/5", 5, TSens::Suivant, "26/5"},
        {"0/5", 5, TSens::Precedent, "17/4", Banjo},
        {"17/4", 4, TSens::Suivant, "0/5", Banjo},
        {"16/4", 4, TSens::Suivant, "16/4", Banjo},
        {"19/4", 4, TSens::Suivant, "7/5", Banjo},
        {"42/1", 1, TSens::Suivant, "42/2", TReglagesPiste::Percussions("")},
    };
    for (const Case& move : cases) {
        cPartition score = scoreOf(move.before, move.track);
        score.AllerCorde(move.string);
        EXPECT_EQ(DeplacerNoteCorde(score, move.direction), move.before != move.after);
        EXPECT_EQ(notationOf(score), move.after);
        EXPECT_EQ(score.NoteEnCours().Type, TTypeNote::Normale) << "the cursor follows " << move.before;
    }
}

TEST(LetRingAssistant, ReachesPlainAndGraceNotesButNotThoseThatExcludeIt)
{
    cPartition score = scoreOf("0/6+0/5 1/6 2/6 x/6 | 3/6");
    const auto note = [&](int bar, int beat, int string = 6) -> cNote& {
        return score.Accord({1, bar, beat}).Notes[string];
    };
    note(1, 2).Effets.Assurer().Appogiature.emplace();
    note(1, 3).Effets.Assurer().Hammer = true;
    const TContenuPartition before = score;

    // Covers bar 1 alone, with a choice for string 6 only. The letters below then stand for a
    // plain, a grace, a hammered and a dead note, one in bar 2 and one on string 5, so just the
    // first two ring.
    TChoixCordes<bool> choice{{1, 1}};
    choice.Cordes[6] = true;
    AppliquerLetRing(score, choice);
    std::string ringing;
    for (const cNote& each : {note(1, 1), note(1, 2), note(1, 3), note(1, 4), note(2, 1), note(1, 1, 5)})
        ringing += each.Effets.OuVide().LetRing ? 'y' : 'n';
    EXPECT_EQ(ringing, "yynnnn");

    // A file may hold both.
    note(1, 3).Effets->LetRing = true;
    // Clearing reaches the hammered note too, although setting passed it over, so the score
    // returns to its first state.
    choice.Cordes[6] = false;
    AppliquerLetRing(score, choice);
    EXPECT_TRUE(before == score);
}
