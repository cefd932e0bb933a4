/*
 * Plays a user at the bend editor and checks the bend it returns. A test hands edit() the gestures
 * to make while the dialog is open; edit() then confirms and returns the result. clickCurve()
 * turns a position and a value into a pixel of the drawing, and curveOf() writes the points as a
 * string, so that each expected curve fits on one line.
 */
#include "editing/effects/DlgEffetBend.h"
#include "settings/uTextes.h"
#include "support/Windows.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Click {
    int position;
    int value;
    Qt::MouseButton button = Qt::LeftButton;
};

void clickCurve(QDialog& dialog, const Click& where)
{
    // Five pixels per position, two per five units of value, counted upwards from y = 130:
    // position 30 at value 100 is the pixel (160, 90).
    QTest::mouseClick(&control(dialog, "PaintBox_Dessin"), where.button, {},
                      {10 + 5 * where.position, 130 - where.value * 2 / 5});
}

/// "position=value", with a "~" for each degree of vibrato.
std::string curveOf(const cEffet_Bend& bend)
{
    std::string text;
    for (const auto& [position, value, vibrato] : bend.Points)
        text += (text.empty() ? "" : " ") + std::to_string(position) + '=' + std::to_string(value) +
                std::string(static_cast<std::size_t>(vibrato), '~');
    return text;
}

cEffet_Bend edit(const TNoteABend& note, const std::function<void(QDialog&)>& gestures)
{
    // The gestures are registered first, because DemanderBend returns only when the dialog has
    // been answered.
    User user;
    user.expect("TFEffetBend", [&](QDialog& dialog) {
        gestures(dialog);
        click(dialog, "BT_OK");
    });
    return DemanderBend(nullptr, cTextes(), note).value_or(cEffet_Bend{});
}

} // namespace

// A left click adds a point, moves the one at that position, or removes it when the value is the
// same; the two end points stay. A right click also steps the vibrato from 0 to 3 and back to 0,
// except on the last point. Positions -1 and 61 snap to the ends, while a click one position from
// an existing point, or outside 0 to 300, does nothing.
TEST(BendDialog, ClicksAddMoveRemoveAndMarkPoints)
{
    constexpr auto Right = Qt::RightButton;
    const std::pair<std::vector<Click>, const char*> cases[] = {
        {{}, "0=0 30=100 60=100"},
        {{{45, 50}, {10, 300, Right}}, "0=0 10=300~ 30=100 45=50 60=100"},
        {{{30, 150}, {-1, 25}, {61, 0}}, "0=25 30=150 60=0"},
        {{{30, 100}, {0, 0}, {60, 100}, {60, 100, Right}}, "0=0 60=100"},
        {{{1, 50}, {29, 50}, {31, 50}, {59, 50}, {62, 50}, {20, 320}, {20, -20}}, "0=0 30=100 60=100"},
        {{{30, 50, Right}, {30, 50, Right}, {0, 0, Right}}, "0=0~ 30=50~~ 60=100"},
        {std::vector<Click>(4, {30, 100, Right}), "0=0 30=100 60=100"},
    };
    for (const auto& [clicks, curve] : cases) {
        const cEffet_Bend bend = edit({}, [&clicks = clicks](QDialog& dialog) {
            for (const Click& where : clicks)
                clickCurve(dialog, where);
        });
        EXPECT_EQ(curveOf(bend), curve);
    }
}

TEST(BendDialog, AModelOrAnAmountReplacesTheCurve)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Model_BendRelease", "0=0 15=50 30=50 45=0 60=0"},
        {"Model_BendReleaseBend", "0=0 10=50 20=50 30=0 40=0 50=50 60=50"},
        {"Model_PreBend", "0=50 60=50"},
        {"Model_PreBendRelease", "0=50 20=50 40=0 60=0"},
    };
    for (const auto& [model, curve] : cases) {
        const cEffet_Bend bend = edit({}, [model = model](QDialog& dialog) {
            click(dialog, model);
            // This extra point must vanish: choosing an amount rebuilds the curve from the model.
            clickCurve(dialog, {5, 200});
            control<QListWidget>(dialog, "ValueList").setCurrentRow(10);
        });
        EXPECT_EQ(curveOf(bend), curve);
        EXPECT_EQ(bend.Valeur, 50);
    }
}

TEST(BendDialog, GivesABendBackUntouchedAndNoneOnceItsModelIsReleased)
{
    // The points at 0 and 1 are closer than clicks allow, so a bend that is merely opened must not
    // be tidied up.
    const cEffet_Bend drawn{TTypeBend::PreBend, 130, {{0, 130, 2}, {1, 20}, {60, 0}}};

    EXPECT_EQ(edit({drawn}, [](QDialog&) {}), drawn);
    for (const char* button : {"Model_PreBend", "BT_clear"}) {
        const cEffet_Bend bend = edit({drawn}, [button](QDialog& dialog) {
            click(dialog, button);
            // With no model left, a click on the drawing adds no point.
            clickCurve(dialog, {20, 100});
        });
        EXPECT_EQ(bend.Type, TTypeBend::Aucun);
        EXPECT_EQ(curveOf(bend), "");
    }
}
