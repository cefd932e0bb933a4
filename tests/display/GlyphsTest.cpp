/*
 * Draws arcs and chord diagrams into an off-screen picture and compares the pixels they leave with
 * sets worked out in the tests. Each test goes through inkOf, which runs a drawing callback and
 * returns its ink in coordinates relative to the drawing's own origin.
 */
#include "display/screen/uGlyphes.h"

#include "display/screen/uDessinDiagramme.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The shifted origin leaves room for ink above and left of it, hence negative coordinates.
// Whatever isn't pure white counts, blended edges included.
Pixels inkOf(const auto& draw)
{
    constexpr int Origin = 20;
    QImage picture(100, 70, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(Origin, Origin);
    draw(painter);
    Pixels ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != Qt::white)
                ink.emplace(x - Origin, y - Origin);
    return ink;
}

} // namespace

TEST(Glyphs, ArcsOfAnySpanRiseInSteps)
{
    for (int right = -2; right < 70; ++right) {
        Pixels tie;
        Pixels hammer;
        for (int x = 0; x <= right; ++x) {
            // With right = 9 the middle is 4.5 and the divisor 5, so x = 0, 1, 2, 3 give 90, 70,
            // 50, 30 and steps 0, 1, 2, 3. The floor of 1 matters at right = 0, where rint(0.5) is
            // 0.
            const double fromMiddle = std::abs(x - right / 2.0) * 100 / std::max(1.0, std::rint((right + 1) / 2.0));
            const int step = (fromMiddle < 90) + (fromMiddle < 70) + (fromMiddle < 40);
            tie.emplace(x, 5 + step);
            hammer.insert({{x, -5 - step}, {x, -5 - std::min(step, 2)}});
        }
        EXPECT_EQ(inkOf([&](QPainter& p) { DessinerArcDessous({p, Qt::black}, 0, right, 0); }), tie) << right;
        EXPECT_EQ(inkOf([&](QPainter& p) { DessinerArcDessus({p, Qt::black}, 0, right, 0); }), hammer) << right;
    }
}

TEST(Glyphs, ABarreFillsItsFretBetweenItsStringsInEverySize)
{
    TDiagrammeAccord f{.Frettes = {{1, 1, 1, 3, 3, CordeMuette}}};
    f.CalculerBarres();
    for (const auto& [size, pitch] :
         {std::pair{TTailleDiagramme::Petit, 5}, {TTailleDiagramme::Moyen, 6}, {TTailleDiagramme::Grand, 7}}) {
        const Pixels ink = inkOf([&, s = size](QPainter& p) { DessinerDiagramme(p, f, s, {}, false, Qt::black); });
        // At pitch 5 the barre on fret 1 spans x 15 to 25 without a gap; fret 3 lies two pitches
        // lower, at y 13.
        for (int x = 3 * pitch; x <= 5 * pitch; ++x)
            EXPECT_TRUE(ink.contains({x, 3})) << pitch;
        EXPECT_FALSE(ink.contains({2 * pitch + 1, 3})) << pitch;
        EXPECT_TRUE(ink.contains({2 * pitch + 1, 2 * pitch + 3})) << pitch;
    }
}

TEST(Glyphs, AFretBelowTheDiagramsFiveFretsLeavesNoMark)
{
    const TDiagrammeAccord open{.Frettes = {{0, 0, 0, 0, 0, 0}}};
    TDiagrammeAccord far = open;
    far.Frettes[3] = 6;
    for (const TTailleDiagramme size : {TTailleDiagramme::Petit, TTailleDiagramme::Moyen, TTailleDiagramme::Grand}) {
        const auto inkFor = [size](const TDiagrammeAccord& d) {
            return inkOf([&](QPainter& p) { DessinerDiagramme(p, d, size, {}, false, Qt::black); });
        };
        const Pixels ink = inkFor(far), openInk = inkFor(open);
        // No new ink, yet less of it: the string loses its open mark and gets nothing in exchange.
        EXPECT_TRUE(std::ranges::includes(openInk, ink)) << CoteDiagramme(size);
        EXPECT_LT(ink.size(), openInk.size()) << CoteDiagramme(size);
    }
}
