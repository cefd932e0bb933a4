/*
 * Runs the tool dialogs as a user would and checks the choices they return. The expected windows
 * and messages are queued on a User before the dialog function is called, since that call comes
 * back only with the answer. The range and speed dialogs are tested for refusing bad input, the
 * string dialogs for matching their rows to the right strings.
 */
#include "editing/tools/DlgAssistantDoigte.h"
#include "editing/tools/DlgAssistantDynamic.h"
#include "editing/tools/DlgAssistantLetRing.h"
#include "editing/tools/DlgSpeedTrainer.h"
#include "settings/uTextes.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A refusal leaves the dialog open with the focus in the faulty field. The focused widget may be
// an editor nested in the field, hence the test by ancestry. A failed ASSERT leaves this helper,
// not the calling test.
void expectRefused(QDialog& dialog, const QString& field)
{
    click(dialog, "BT_OK");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(control(dialog, field).isAncestorOf(dialog.focusWidget())) << field.toStdString();
}

} // namespace

TEST(FingerPlacementDialog, ProposesTheRestOfTheScoreAndRefusesABackwardRange)
{
    User user;
    user.expect("TFAssistantDoigte", "BT_OK").expect("TFAssistantDoigte", [](QDialog& dialog) {
        // The range starts at bar 5, so an end at bar 4 runs backwards.
        type(dialog, "MesFin", "4");
        expectRefused(dialog, "MesFin");
        click(dialog, "BT_Annuler");
    });
    user.expectMessage("not valid");

    EXPECT_EQ(DemanderPlacement(nullptr, cTextes(), 5, 12), (TPlageMesures{5, 12}));
    EXPECT_EQ(DemanderPlacement(nullptr, cTextes(), 5, 12), std::nullopt);
}

TEST(SpeedTrainerDialog, RefusesEachBadFieldInTurn)
{
    User user;
    user.expect("TFSpeedTrainer", [](QDialog& dialog) {
        const std::array<const char*, 3> fields[] = {{"MesDeb", "13", "7"},
                                                     {"MesFin", "3", "8"},
                                                     {"TempoDeb", "0", "120"},
                                                     {"TempoFin", "", "80"},
                                                     {"Variation", "", "10"}};
        // Every field is wrong at once, so each refusal must name the first one still wrong; the
        // array therefore follows the order in which the dialog checks. Bar 3 exists among the 12,
        // but comes before the corrected start, 7.
        for (const auto& [field, bad, good] : fields)
            type(dialog, field, bad);
        for (const auto& [field, bad, good] : fields) {
            expectRefused(dialog, field);
            type(dialog, field, good);
        }
        click(dialog, "BT_OK");
    });
    for (int refusal = 0; refusal < 5; ++refusal)
        user.expectMessage("not valid");

    EXPECT_EQ(DemanderSpeedTrainer(nullptr, cTextes(), 12, {}), (TSpeedTrainer{{7, 8}, 120, 80, 10}));
}

// Seven rows serve six strings, so row 1 is disabled and row 2 is string 1, down to row 7 for
// string 6. Clicking the label of row 1 ticks nothing, which is why the first BT_OK is refused.
TEST(LetRingDialog, NeedsAStringAndCountsItsRowsFromTheLowestOne)
{
    User user;
    user.expect("TFAssistantLetRing", [](QDialog& dialog) {
        EXPECT_FALSE(control(dialog, "CB1").isEnabled());
        EXPECT_FALSE(control(dialog, "RY2").isEnabled());
        QTest::mouseClick(&control(dialog, "DesCorde1"), Qt::LeftButton);
        click(dialog, "BT_OK");
        QTest::mouseClick(&control(dialog, "DesCorde2"), Qt::LeftButton);
        // Row 7 ends as a "no" for string 6. Row 4 is ticked, answered and unticked, which must
        // also clear its answer.
        for (const char* button : {"CB7", "RN7", "CB4", "RN4", "CB4"})
            click(dialog, button);
        EXPECT_FALSE(control<QAbstractButton>(dialog, "RN4").isChecked());
        click(dialog, "BT_OK");
    });
    user.expectMessage("at least one string");

    const auto choice = DemanderLetRing(nullptr, cTextes(), 9, 6).value();
    EXPECT_EQ(choice.Mesures, (TPlageMesures{1, 9}));
    EXPECT_EQ(choice.Cordes, (decltype(choice.Cordes){{true, {}, {}, {}, {}, false}}));
}

TEST(DynamicsDialog, OpensOnTheDefaultDynamic)
{
    User user;
    user.expect("TFAssistantDynamic", [](QDialog& dialog) {
        // Four strings fill rows 4 to 7. Row 4 keeps the default mf for string 1, and the button
        // for row 7 gives string 4 pp.
        for (const char* button : {"CB4", "CB7", "BT_DynaNote_2_7", "BT_OK"})
            click(dialog, button);
    });

    const auto choice = DemanderDynamiques(nullptr, cTextes(), 1, 4, TDynamique::mf).value();
    EXPECT_EQ(choice.Cordes, (decltype(choice.Cordes){{TDynamique::mf, {}, {}, TDynamique::pp}}));
}
