/*
 * Checks that finger placement, transposition and retuning choose the expected strings and frets
 * without changing what is heard. Two checks work on random tracks from fixed seeds: a slow
 * enumeration of the string orders, which must agree with the real placement when there are no
 * ties, and a comparison of struck and tied pitches before and after, whatever the strings. Short
 * written cases then pin down ties, bar ranges, dead and grace notes and changes of tuning.
 */
#include "score/edit/uPlacementDoigts.h"
#include "support/Scores.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <set>

namespace {

const TReglagesPiste SevenStrings{.NbCordes = 7, .Accordage = {{64, 59, 55, 50, 45, 40, 35}}};
// String 5 is tuned above string 1 and its frets count from the fifth, so 7/5 sounds 67 + 7 - 5 =
// 69.
const TReglagesPiste Banjo{.NbCordes = 5, .Accordage = {{62, 59, 55, 50, 67}}, .Banjo = true};

std::string transposed(std::string_view notation, int semitones, const TReglagesPiste& track = {})
{
    // Zero semitones is a useful call too: the notes are then placed anew at the same pitch.
    cPartition score = scoreOf(notation, track);
    Transposer(score, semitones);
    EXPECT_EQ(brokenInvariant(score), "");
    return notationOf(score);
}

std::string retuned(std::string_view notation, const TReglagesPiste& from, const TReglagesPiste& to)
{
    cPartition score = scoreOf(notation, from);
    Reaccorder(score, 1, to);
    EXPECT_EQ(brokenInvariant(score), "");
    EXPECT_EQ(score.Pistes[1].Reglages(), to);
    return notationOf(score);
}

/// Bars of four beats of up to `strings` notes, with rests and, on demand, ties and dead notes.
cPartition randomTrack(std::mt19937& random, const TReglagesPiste& track, bool ties)
{
    std::string notation;
    for (int beat = 1; beat <= 24; ++beat) {
        std::string notes;
        // Each string gets a note with a chance of density in 6, so beats range from sparse to
        // nearly full.
        const auto density = 1 + random() % 5;
        for (int string = 1; string <= track.NbCordes; ++string) {
            if (random() % 6 >= density)
                continue;
            // Of eight kinds two are ties and one is a dead note. Beat 1 gets plain notes, as a
            // tie there would have nothing to continue.
            const auto kind = ties && beat > 1 ? random() % 8 : 7;
            // Frets 1 to 5 do not exist on the short string, so its range is 6 to 20 instead of 0
            // to 14.
            const auto fret = random() % 15 + (track.EstCordeCourte(string) ? 6 : 0);
            notes += (kind < 2 ? "t" : kind == 2 ? "x" : std::to_string(fret)) + "/" + std::to_string(string) + "+";
        }
        notation += (notes.empty() ? "r" : notes) + (beat % 4 == 0 ? "|" : " ");
    }
    return scoreOf(notation, track);
}

std::vector<cAccord*> beatsOf(cPiste& track)
{
    // The pointers go into the track itself and hold only while no bar or beat is added or
    // removed.
    std::vector<cAccord*> beats;
    for (cMesurePiste& cell : track.Cellules)
        for (cAccord& beat : cell.Accords)
            beats.push_back(&beat);
    return beats;
}

std::vector<int> pitchesOf(const cPiste& track, const cAccord& beat, int semitones = 0)
{
    std::vector<int> pitches;
    for (int string = 1; string <= track.NbCordes; ++string)
        if (beat.Notes[string].Type == TTypeNote::Normale)
            pitches.push_back(track.Hauteur(string, beat.Notes[string].Frette) + semitones);
    return pitches;
}

double plainCost(const cPiste& track, const std::vector<int>& frets, const std::vector<const cAccord*>& earlier,
                 int fretAhead)
{
    // Lower is better. The sum takes in the distance to fretAhead, where a negative value means no
    // look ahead, frets past the neck, the average move from up to three earlier beats, the spread
    // of the fingers and the height on the neck.
    double cost = 0;
    double moves = 0;
    int moveCount = 0;
    std::set<int> fingered;
    for (const int fret : frets) {
        cost += fretAhead < 0 ? 0 : 4.0 * std::abs(fret - fretAhead) / static_cast<double>(frets.size());
        cost += 1000 * std::max(0, fret - track.NbFrettes);
        if (fret > 0)
            fingered.insert(fret);
        for (std::size_t back = 0; back < std::min<std::size_t>(3, earlier.size()); ++back) {
            for (const cNote& note : earlier[earlier.size() - 1 - back]->Notes) {
                if (note.Type != TTypeNote::Normale)
                    continue;
                const bool open = fret == 0 || note.Frette == 0;
                // Between fretted notes the weight falls from 7 to 3 to 0 going back. The third
                // beat adds nothing to the sum but still 2 to the count, which thins the average.
                // Fret 5 after a lone fret 3 gives 7 * 2 / 2 = 7, after an open string 0.7 * 5 =
                // 3.5.
                moves += open ? 0.7 * (fret + note.Frette) : std::array{7, 3, 0}[back] * std::abs(fret - note.Frette);
                moveCount += open ? 1 : 2;
            }
        }
    }
    // Open strings need no finger. A beat with only those leaves the set empty, and rbegin may not
    // be read then.
    if (!fingered.empty()) {
        const int span = *fingered.rbegin() - *fingered.begin();
        // The spread grows steeply: 2 frets cost 2, 3 about 5.2 and 4 already 16. Frets 5 and 7
        // add 0.35 * 6 = 2.1 for their height.
        cost += (span > 0 ? std::pow(span, 0.5 * span) : 0) + 0.35 * (*fingered.rbegin() + *fingered.begin()) / 2;
    }
    return cost + (moveCount > 0 ? moves / moveCount : 0);
}

int highestFretNeeded(const cPiste& track, const std::vector<int>& pitches)
{
    // Pitches that no string can play are passed over. If that leaves none, the -1 returned turns
    // off the look-ahead term of plainCost.
    int highest = -1;
    for (const int pitch : pitches) {
        int lowest = 99;
        for (int string = 1; string <= track.NbCordes; ++string)
            lowest = std::min(lowest, track.Frette(string, pitch).value_or(99));
        highest = lowest == 99 ? highest : std::max(highest, lowest);
    }
    return highest;
}

/// Tries every order of the strings on every beat of a track without ties.
void transposeByPlainEnumeration(cPiste& track, int semitones)
{
    auto beats = beatsOf(track);
    // Rests go first, so that the beats behind and ahead are sounding ones.
    std::erase_if(beats, [](const cAccord* beat) { return beat->EstSilence(); });
    std::vector<const cAccord*> earlier;
    for (std::size_t index = 0; index < beats.size(); ++index) {
        cAccord& beat = *beats[index];
        // The pitches must be read before beat.Notes is overwritten below.
        const auto pitches = pitchesOf(track, beat, semitones);
        // With no earlier beat to stay near, the first one is drawn towards the next instead.
        const bool looksAhead = earlier.empty() && index + 1 < beats.size();
        const int ahead = looksAhead ? highestFretNeeded(track, pitchesOf(track, *beats[index + 1], semitones)) : -1;

        std::vector<int> strings(static_cast<std::size_t>(track.NbCordes));
        // next_permutation reaches all orders only from the sorted one. Six strings mean 720
        // trials a beat.
        std::iota(strings.begin(), strings.end(), 1);
        std::size_t mostPlaced = 0;
        double lowestCost = 0;
        do {
            cAccord tried(track.NbCordes);
            std::vector<int> frets;
            for (std::size_t note = 0; note < pitches.size(); ++note) {
                if (const auto fret = track.Frette(strings[note], pitches[note])) {
                    tried.Notes[strings[note]] = {.Type = TTypeNote::Normale,
                                                  .Frette = static_cast<std::uint8_t>(*fret)};
                    frets.push_back(*fret);
                }
            }
            const double cost = plainCost(track, frets, earlier, ahead);
            // Placing more notes wins over any cost. The margin keeps rounding noise from
            // deciding, so among equal costs the first order found stays.
            if (frets.size() > mostPlaced || (frets.size() == mostPlaced && cost < lowestCost - 1e-7)) {
                mostPlaced = frets.size();
                lowestCost = cost;
                beat.Notes = tried.Notes;
            }
        } while (std::ranges::next_permutation(strings).found);

        // A beat of which nothing can be played becomes a rest and is no hand position for later
        // beats.
        if (mostPlaced == 0)
            beat.DevenirSilence();
        else
            earlier.push_back(&beat);
    }
}

/// Each beat's struck pitches or, with `tied`, the pitches that its ties continue.
std::vector<std::multiset<int>> soundOf(cPiste track, bool tied, int semitones = 0)
{
    std::vector<std::multiset<int>> sound;
    // Holds the pitch last struck on each string, or -1 after a dead note. A tie takes its pitch
    // from here, so strikes are stored before it is read.
    TTableau<std::optional<int>, MaxCordes> last;
    for (const cAccord* beat : beatsOf(track)) {
        auto& pitches = sound.emplace_back();
        for (int string = 1; string <= track.NbCordes; ++string) {
            const cNote& note = beat->Notes[string];
            if (note.EstAttaquee())
                last[string] = note.Type == TTypeNote::Morte ? -1 : track.Hauteur(string, note.Frette) + semitones;
            if (tied ? note.Type == TTypeNote::Liee : note.EstAttaquee())
                pitches.insert(last[string].value_or(-1));
        }
    }
    return sound;
}

} // namespace

TEST(FingerPlacement, ChoosesWhatThePlainEnumerationChooses)
{
    const auto expectSameChoice = [](cPartition score, int semitones) {
        cPartition expected = score;
        transposeByPlainEnumeration(expected.Pistes[1], semitones);
        Transposer(score, semitones);
        return notationOf(score) == notationOf(expected);
    };
    std::mt19937 random(1);
    for (int round = 0; round < 18; ++round) {
        const cPartition score = randomTrack(random, round % 3 == 0 ? Banjo : TReglagesPiste{}, false);
        // The cast comes before the subtraction, which would wrap round in the unsigned type.
        // Shifts run from -12 to 8.
        ASSERT_TRUE(expectSameChoice(score, static_cast<int>(random() % 21) - 12)) << "round " << round;
    }

    // The start of what the benchmark places: six-note eighths, every string taken.
    std::string eighths;
    for (int beat = 1; beat <= 8 * 12; ++beat) {
        // The same shape moves by beat * 5 % 13, which is 0 to 12 frets, so the hand jumps at each
        // beat.
        for (int string = 1; const int fret : {0, 0, 1, 2, 2, 0})
            eighths += std::to_string(fret + beat * 5 % 13) + "/" + std::to_string(string++) + "+";
        eighths += beat % 8 == 0 ? ":8|" : ":8 ";
    }
    EXPECT_TRUE(expectSameChoice(scoreOf(eighths), 0));
}

TEST(FingerPlacement, KeepsEveryStruckPitchAndNeverTiesToAnotherOne)
{
    std::mt19937 random(2);
    for (int round = 0; round < 150; ++round) {
        cPartition score = randomTrack(random, round % 2 ? SevenStrings : TReglagesPiste{}, true);
        // Every string starts with a note, so that no tie is an orphan.
        score.Accord({}).Statut = TStatut::Normal;
        for (cNote& note : score.Accord({}).Notes)
            note.Type = TTypeNote::Normale;
        // Shifts go up only, since notes shifted down can fall below the lowest string and be
        // lost. Zero selects the placement of bars 2 to 4 alone.
        const int semitones = round % 3 == 0 ? 0 : static_cast<int>(random() % 13);
        const auto struck = soundOf(score.Pistes[1], false, semitones);
        const auto tied = soundOf(score.Pistes[1], true, semitones);

        semitones == 0 ? PreparerPlacementDoigts(score, {2, 4}) : Transposer(score, semitones);

        ASSERT_EQ(brokenInvariant(score), "");
        ASSERT_EQ(soundOf(score.Pistes[1], false), struck) << "round " << round;
        const auto tiedAfter = soundOf(score.Pistes[1], true);
        // A tie may be dropped, but it may not continue another pitch. The multisets are sorted,
        // as includes requires.
        for (std::size_t beat = 0; beat < tied.size(); ++beat)
            ASSERT_TRUE(std::ranges::includes(tied[beat], tiedAfter[beat])) << "round " << round;
    }
}

TEST(FingerPlacement, TiesFollowTheirNoteAndLeaveRoomForTheNextOnes)
{
    // 5/2 and 0/1 are the same pitch, and both ties follow the note to string 1, even past the
    // rest.
    EXPECT_EQ(transposed("5/2 | t/2 r t/2", 0), "0/1 | t/1 r t/1");
    // The hand would rather hold the A on the low string, which alone can play the F.
    EXPECT_EQ(transposed("9/6 9/6 4/5 t/5+1/6", 0), "4/5 4/5 4/5 t/5+1/6");
    // 0/5 could also be played at 5/6, but string 6 is needed for 4/6 while the note is still
    // tied.
    EXPECT_EQ(transposed("4/6 4/6 0/5 t/5+4/6", 0), "4/6 4/6 0/5 t/5+4/6");
    // The first note falls below the lowest string, so its tie goes as well and both beats become
    // rests.
    EXPECT_EQ(transposed("0/6 t/6 0/1", -1), "r r 4/2");
}

TEST(FingerPlacement, LeavesTheBarsOutsideItsRangeAndReportsEachBar)
{
    cPartition score = scoreOf("r | 5/2 | 24/6 | 9/3");
    std::vector<double> progress;
    PreparerPlacementDoigts(score, {2, 3}, [&](double part) { progress.push_back(part); });
    // All three notes have the same pitch, yet bar 4 lies outside the range and keeps 9/3.
    EXPECT_EQ(notationOf(score), "r | 0/1 | 0/1 | 9/3");
    EXPECT_EQ(progress, (std::vector{0.5, 1.0}));
}

TEST(Transposition, MovesNotesToTheStringsThatCanPlayThem)
{
    EXPECT_EQ(transposed("20/1", 12), "r");
    EXPECT_EQ(transposed("5/1", 12), "17/1");
    EXPECT_EQ(transposed("1/6", -3), "r");
    EXPECT_EQ(transposed("1/6", -3, SevenStrings), "3/7");
    // The lowered note fits on string 6 alone, so the dead note gives way and changes strings.
    EXPECT_EQ(transposed("0/5+x/6", -2), "x/5+3/6");
    // 7/1 would give the same pitch, but dead notes fill strings 1 to 4, so the short string takes
    // the note.
    EXPECT_EQ(transposed("x/1+x/2+x/3+x/4+0/5", 2, Banjo), "x/1+x/2+x/3+x/4+7/5");
    // On drums the number changes and the string does not. The 1, which would become -1, is left
    // alone.
    EXPECT_EQ(transposed("36/1+1/2", -2, TReglagesPiste::Percussions("")), "34/1+1/2");
}

TEST(Transposition, TakesTheGraceNoteAlong)
{
    cPartition score = scoreOf("5/2");
    score.Accord({}).Notes[2].Effets.Assurer().Appogiature = cEffet_Appogiature{.Frette = 3};
    Transposer(score, 1);
    // String 1 could play this note at fret 1, but the grace note, two semitones lower, lies below
    // that open string, so both stay on string 2.
    EXPECT_EQ(notationOf(score), "6/2");
    EXPECT_EQ(score.Accord({}).Notes[2].Effets->Appogiature->Frette, 4);
}

TEST(Retuning, KeepsThePitchOfEveryNoteTheNewStringsCanPlay)
{
    // 7/7 is 35 + 7 = 42, which is 2/6 on six strings. The open seventh string is lower than all
    // of them and becomes a rest.
    EXPECT_EQ(retuned("7/7 t/7 0/7 _", SevenStrings, {}), "2/6 t/6 r r");
    EXPECT_EQ(retuned("0/6", {}, {.Accordage = {{64, 59, 55, 50, 45, 38}}}), "2/6");
    // A capo at 2 raises the open strings by two semitones, so the same pitch needs two frets
    // fewer.
    EXPECT_EQ(retuned("3/6", {}, {.Capo = 2}), "1/6");
    EXPECT_EQ(retuned("0/1+0/2+0/3+0/4+0/5+0/6+0/7", SevenStrings, {}), "0/1+0/2+0/3+0/4+0/5+0/6");
    // 69 on the short string is 64 + 5 on string 1.
    EXPECT_EQ(retuned("7/5", Banjo, {}), "5/1");
}
