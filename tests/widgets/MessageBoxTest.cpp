/*
 * Opens the message box for real and checks which answer each key or closing gives. The helper
 * queues a step with User, then makes the blocking call, during which the step runs.
 */
#include "settings/uTextes.h"
#include "support/Windows.h"
#include "widgets/DlgMyMsg.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TReponse answer(TBoutons buttons, TReponse preferred, const std::function<void(QDialog&)>& step)
{
    // Declared before the box opens, and destroyed after it returns, when a step that did not run
    // is reported.
    User user;
    user.expect("TFMyMsg", step);
    return MyMsgDlg(nullptr, cTextes(), "Title", "Save?", TGenreMessage::Confirmation, buttons, preferred);
}

} // namespace

TEST(MessageBox, EnterTakesTheDefaultAndEscapeTheSafeAnswer)
{
    using enum TReponse;
    // Each row holds the buttons, the preferred answer, the key and the answer expected. In the
    // last row the preferred Oui has no button, and Return gives OK.
    const std::tuple<TBoutons, TReponse, Qt::Key, TReponse> cases[] = {
        {TBoutons::OuiNonAnnuler, Oui, Qt::Key_Return, Oui},
        {TBoutons::OuiNonAnnuler, Oui, Qt::Key_Escape, Annuler},
        {TBoutons::OuiNon, Non, Qt::Key_Return, Non},
        {TBoutons::OuiNon, Oui, Qt::Key_Escape, Non},
        {TBoutons::OK, Oui, Qt::Key_Return, OK},
    };
    for (const auto& [buttons, preferred, key, expected] : cases)
        EXPECT_EQ(answer(buttons, preferred, [key](QDialog& box) { QTest::keyClick(box.focusWidget(), key); }),
                  expected);
}

TEST(MessageBox, ANoticeIgnoresEscapeAndItsCloseButtonCancels)
{
    const auto step = [](QDialog& box) {
        QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        box.close();
    };
    EXPECT_EQ(answer(TBoutons::OK, TReponse::OK, step), TReponse::Annuler);
}
