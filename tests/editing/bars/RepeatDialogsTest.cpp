/*
 * Checks the two repeat count dialogs, run by a scripted user: what each returns when accepted or
 * cancelled, and how each handles a count it refuses. The reactions are queued first, since the
 * Demander calls return only with an answer.
 */
#include "editing/bars/DlgMesureRenvois.h"
#include "settings/uTextes.h"
#include "support/Windows.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(AlternateEndingDialog, RefusesZeroAndStaysOpen)
{
    User user;
    user.expect("TFMesureRepet", [](QDialog& dialog) {
        type(dialog, "Ed_NbRepet", "0");
        click(dialog, "BT_OK");
        ASSERT_TRUE(dialog.isVisible());
        type(dialog, "Ed_NbRepet", "3");
        click(dialog, "BT_OK");
    });
    user.expectMessage("not valid");

    // The result is the 3 typed after the refused 0, not the 2 passed in.
    EXPECT_EQ(DemanderRepetition(nullptr, cTextes(), 2), 3);
}

TEST(RepeatCloseDialog, ProposesOneRepeatAndGivesNothingOnCancel)
{
    User user;
    user.expect("TFMesureRenvoiFin", "BT_OK").expect("TFMesureRenvoiFin", "BT_Annuler");

    EXPECT_EQ(DemanderRenvoiFin(nullptr, cTextes()), 1);
    EXPECT_EQ(DemanderRenvoiFin(nullptr, cTextes()), std::nullopt);
}

TEST(RepeatCloseDialog, TakesATypedZeroAndKeepsARefusedCountToBeCorrected)
{
    User user;
    user.expect("TFMesureRenvoiFin", [](QDialog& dialog) {
        // Pasted, since only digits can be typed.
        auto* edit = control(dialog, "Ed_NbRenv").findChild<QLineEdit*>();
        edit->setText("2x");
        click(dialog, "BT_OK");
        ASSERT_TRUE(dialog.isVisible());
        // Focus is back in the field with nothing selected, so a further key would add to the
        // refused text, not replace it.
        EXPECT_EQ(dialog.focusWidget(), edit);
        EXPECT_FALSE(edit->hasSelectedText());
        type(dialog, "Ed_NbRenv", "0");
        click(dialog, "BT_OK");
    });
    user.expectMessage("not valid");

    EXPECT_EQ(DemanderRenvoiFin(nullptr, cTextes()), 0);
}
