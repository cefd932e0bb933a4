/*
 * Checks the order in which bars are played once repeats and endings are unfolded. barsOf() builds
 * bars from a short notation, orderOf() returns the bar numbers as played, and random signs then
 * test that the calculation ends.
 */
#include "midi/engine/uOrdreMesures.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

/// Bars separated by blanks: "[" opens a repeat, "]n" closes one, "en" is an alternate ending, "-" has no sign.
TListe<cMesure> barsOf(const QString& signs)
{
    TListe<cMesure> bars;
    for (const QString& bar : signs.split(' ')) {
        // The number is the single digit after the sign, or 0 without the sign: "e1]1" gives one
        // repeat and ending 1.
        const auto number = [&](char sign) { return bar.contains(sign) ? bar[bar.indexOf(sign) + 1].digitValue() : 0; };
        bars.Ajouter({{}, bar.contains('['), number(']'), number('e')});
    }
    return bars;
}

std::vector<int> orderOf(const TListe<cMesure>& bars, bool repeats = true)
{
    const TListe<int> order = CalculerOrdreMesures(bars, repeats);
    return {order.begin(), order.end()};
}

TEST(BarOrder, UnfoldsRepeatsAndEndings)
{
    // The number counts the extra passes: "]2" plays its section three times. Without an opening
    // sign, the repeat goes back to bar 1.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"[ - e1]1 e2 -", {1, 2, 3, 1, 2, 4, 5}},
        {"- ]2 -", {1, 2, 1, 2, 1, 2, 3}},
        {"[ e2]1 e3", {1, 2, 1, 2, 1, 3}},
        {"[]1 [ e1 ]1 e2", {1, 1, 2, 3, 4, 2, 5}},
        {"e1 e1 [ ]1 ]1", {1}}, // contradictory signs
    };
    for (const auto& [signs, expected] : cases)
        EXPECT_EQ(orderOf(barsOf(signs)), expected) << signs;
    EXPECT_EQ(orderOf(barsOf("[ e1]1 e2"), false), (std::vector{1, 2, 3}));
}

TEST(BarOrder, HoldsAThousandBarsAtMostAndEndsWhateverTheSigns)
{
    EXPECT_EQ(orderOf({MaxMesures, {}}).size(), 1000U);

    // The fixed seed gives the same 5000 scores on each run.
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    for (int attempt = 0; attempt < 5000; ++attempt) {
        TListe<cMesure> bars;
        while (bars.Nombre() < 7)
            bars.Ajouter({{}, below(4) == 0, below(2) * below(3), below(2) * below(3)});
        ASSERT_EQ(orderOf(bars).front(), 1);
    }
}

} // namespace
