#include "display/layout/uMiseEnPage.h"

#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

using Xs = std::vector<int>;

Xs beatsOf(const cMiseEnPage& layout, int bar, int track = 1)
{
    const TListe<int> xs = layout.XAccords(bar, track);
    return {xs.begin(), xs.end()};
}

} // namespace

TEST(Layout, BeatsAreSpacedFromTheShortestOfTheirBar)
{
    // The first beat stands after the page's margin (15), the bar line (23 + 5) and the signature (20).
    cPartition score = scoreOf("0/1:16 0/1 0/1:1 0/1 | 0/1:1");
    const TVue wide{.Largeur = 1000};
    EXPECT_EQ(beatsOf({score, {}, wide}, 1), (Xs{63, 78, 108, 168}));
    EXPECT_EQ(beatsOf({score, {.CoefPImp = 1, .CoefEspAff = 7}, wide}, 1), (Xs{63, 81, 99, 117}));
    EXPECT_EQ(cMiseEnPage(score, {}, wide).Mesures()[2].Largeur, 30);

    EXPECT_EQ(beatsOf({score, {}, {.EspacementRegulier = true, .Largeur = 1000}}, 1), (Xs{63, 88, 113, 138}));
    EXPECT_EQ(beatsOf({score, {}, {.EspacementRegulier = true, .EnLecture = true, .Largeur = 1000}}, 1),
              (Xs{63, 78, 108, 168}));

    // Several tracks are strictly proportional, so that what sounds together stands together.
    addTrack(score, "0/1:16 0/1:8 0/1:8 0/1");
    const cMiseEnPage both(score, {}, {.Multipiste = true, .Largeur = 1000});
    EXPECT_EQ(beatsOf(both, 1), (Xs{63, 78, 138, 378}));
    EXPECT_EQ(beatsOf(both, 1, 2), (Xs{63, 78, 108, 138}));
}

TEST(Layout, LinesAreFullButForTheLastAndAWideBarIsShrunk)
{
    std::string crowded;
    for (int beat = 0; beat < 40; ++beat)
        crowded += " 0/1:64";
    cPartition score = scoreOf("0/1 0/1 0/1 0/1 | 0/1:1 | 0/1 0/1 0/1 0/1 |" + crowded + " | 0/1:1");
    score.Mesures[2].RenvoiDebut = true;
    score.Mesures[2].RenvoiFin = 1;
    const cMiseEnPage page(score, {}, {.Largeur = 330});

    EXPECT_EQ(std::vector(page.Lignes().begin(), page.Lignes().end()),
              (std::vector<TPlageMesures>{{1, 2}, {3, 3}, {4, 4}, {5, 5}}));
    EXPECT_EQ(page.Mesures()[2].Marge, 43);
    EXPECT_EQ((Xs{page.XFin(2), page.XFin(3), page.XFin(4), page.XFin(5)}), (Xs{315, 315, 315, 15 + 23 + 30}));

    EXPECT_EQ(cMiseEnPage(score, {}, {.ModePage = false, .Largeur = 330}).LargeurTotale(), 148 + 73 + 123 + 503 + 53);
}

TEST(Layout, APointFindsItsTrackBarBeatAndString)
{
    cPartition score = scoreOf("0/1:8 0/1:8 | 0/1:8 0/1:8");
    addTrack(score, "_");
    addTrack(score, "0/1:8 0/1:8 | 0/1:8 0/1:8", {.NbCordes = 4});
    score.Pistes[2].Visible = false;
    const cMiseEnPage layout(score, {.EspLignes = 14}, {.Multipiste = true, .Largeur = 1000});

    // The beats stand at 63, 83, 126 and 146. The guitar's strings run from 35 to 105, the bass's from 188 to 230.
    const std::pair<QPoint, TClicPartition> cases[] = {
        {{73, 35}, {{1, 1, 1, 1}}},
        {{74, 63}, {{1, 1, 2, 3}}},
        {{104, 140}, {{1, 2, 1, 6}}},
        {{63, 20}, {{1, 1, 1, 1}}},
        {{63, 10}, {{1, 1, 1, 1}, false, true}},
        {{146, 216}, {{3, 2, 2, 3}}},
        {{500, 188}, {{3, 2, 2, 1}, true}},
        {{63, 300}, {{3, 1, 1, 4}}},
    };
    for (const auto& [point, click] : cases)
        EXPECT_EQ(layout.Localiser(point), click) << point.x() << "," << point.y();
}

TEST(Layout, OnlyAPointRightOfTheLastBarIsPastTheEnd)
{
    // Bar 1 fills the first line; bars 2 and 3 share the second, which ends before the window does.
    cPartition score = scoreOf("0/1 0/1 | 0/1 0/1 | 0/1 0/1");
    const cMiseEnPage page(score, {}, {.Largeur = 180});
    ASSERT_EQ(page.Lignes().Nombre(), 2);
    const int below = page.HauteurSysteme();
    const int lastString = page.YCorde(6, 6);

    const std::pair<QPoint, TClicPartition> cases[] = {
        {{2, below + lastString}, {{1, 2, 1, 6}}},                      // a line's left margin: its first beat
        {{page.XFin(1) + 5, lastString}, {{1, 1, 2, 6}}},               // right of a line that others follow
        {{page.XFin(3) + 5, below + lastString}, {{1, 3, 2, 6}, true}}, // right of the score's last bar: past it
        {{page.XFin(3) - 5, 5 * below}, {{1, 3, 2, 6}}},                // below the score: its last line
    };
    for (const auto& [point, click] : cases)
        EXPECT_EQ(page.Localiser(point), click) << point.x() << "," << point.y();
}
