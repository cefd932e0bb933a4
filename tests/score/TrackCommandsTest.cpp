/*
 * Checks where the track commands put a new track, which channels it gets and where the cursor
 * stands after an addition or a deletion. Each test builds a score from short notation, runs
 * commands and compares track names or routes.
 */
#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

std::string namesOf(const cPartition& score)
{
    std::string names;
    for (const cPiste& track : score.Pistes)
        names += track.Nom;
    return names;
}

std::tuple<int, int, int> routeOf(const cPiste& track)
{
    return {track.Port, track.Canal, track.CanalEffets};
}

} // namespace

TEST(Tracks, ANewTrackGoesWhereItIsAskedForAndTakesTheCursor)
{
    const std::pair<TPlacePiste, const char*> cases[] = {{TPlacePiste::Premiere, "*ABC"},
                                                         {TPlacePiste::Derniere, "ABC*"},
                                                         {TPlacePiste::AvantEnCours, "A*BC"},
                                                         {TPlacePiste::ApresEnCours, "AB*C"}};
    for (const auto& [place, names] : cases) {
        cPartition score = scoreOf("1/1 | 2/1 3/1", {.Nom = "A"});
        addTrack(score, "1/1 | 2/1 _", {.Nom = "B"});
        addTrack(score, "1/1", {.Nom = "C"});
        score.RestaurerCurseur({2, 2, 2, 6});

        score.AjouterPiste({.Nom = "*", .NbCordes = 4}, place);

        EXPECT_EQ(namesOf(score), names);
        // The index found in the names counts from 0 and tracks from 1: in A*BC the star is at 1,
        // so the cursor must be on track 2. It keeps bar 2 but goes back to beat 1, string 1.
        EXPECT_EQ(score.Curseur(), (TPositionCurseur{static_cast<int>(namesOf(score).find('*')) + 1, 2, 1, 1}));
        EXPECT_EQ(brokenInvariant(score), "");
    }
}

TEST(Tracks, ANewInstrumentTakesFreeChannelsOfItsPortThenSharesSome)
{
    cPartition score = scoreOf("_", {.Port = 2, .Canal = 3, .CanalEffets = 4});
    // The first track holds channels 3 and 4, and 10 is kept for percussion, hence 9 with 11. Once
    // only 16 is free it serves as both, and later tracks share it.
    const std::pair<int, int> expected[] = {{1, 2}, {5, 6}, {7, 8}, {9, 11}, {12, 13}, {14, 15}, {16, 16}, {16, 16}};
    for (const auto& [channel, effects] : expected) {
        score.AjouterPiste({}, TPlacePiste::Derniere);
        EXPECT_EQ(routeOf(score.PisteEnCours()), std::tuple(2, channel, effects));
    }

    score.AjouterPiste(TReglagesPiste::Percussions("Drums"), TPlacePiste::Derniere);
    EXPECT_EQ(routeOf(score.PisteEnCours()), std::tuple(2, 10, 10));
    score.AjouterPiste({}, TPlacePiste::Premiere);
    EXPECT_EQ(routeOf(score.PisteEnCours()), std::tuple(2, 16, 16)) << "never the drums' channel";
}

TEST(Tracks, DeletingGoesToTheTrackBelowOrAboveAndSparesTheLastOne)
{
    cPartition score = scoreOf("1/1", {.Nom = "A"});
    addTrack(score, "1/1 2/1", {.Nom = "B"});
    addTrack(score, "1/1", {.Nom = "C", .NbCordes = 4});
    score.RestaurerCurseur({2, 1, 2, 6});

    // B goes and C moves up into its place; C goes with nothing below, so A is next; A alone
    // stays. The cursor starts on beat 2, string 6, which C with one beat and four strings does
    // not have.
    for (const char* current : {"C", "A", "A"}) {
        score.SupprimerPisteCourante();
        EXPECT_EQ(score.PisteEnCours().Nom, current);
        EXPECT_EQ(brokenInvariant(score), "");
    }
}
