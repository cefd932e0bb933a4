/*
 * Runs the modal instrument list on 128 lines with scripted keys and clicks, and checks the lines
 * tried on the way and the one returned.
 */
#include "mixer/DlgInstruments.h"
#include "settings/uTextes.h"
#include "support/Windows.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(InstrumentDialog, EachLineIsTriedAtOnceAndADoubleClickChoosesIt)
{
    QStringList names;
    for (int program = 0; program < 128; ++program)
        names << QString("%1 - Instrument").arg(program);
    std::vector<int> tried;
    const auto ask = [&](int current) {
        return DemanderInstrument(nullptr, cTextes(), names, current, [&](int program) { tried.push_back(program); });
    };
    User user;

    user.expect("TFInstruments", [](QDialog& dialog) {
        auto& list = control<QListWidget>(dialog, "List");
        QTest::keyClick(&list, Qt::Key_Right);
        const QPoint last = list.visualItemRect(list.item(127)).center();
        ASSERT_TRUE(list.viewport()->rect().contains(last));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, last);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, last);
    });
    EXPECT_EQ(ask(24), 127);
    // The columns hold 32 lines, so Right goes from 24 to 56. The double click doesn't try 127
    // again.
    EXPECT_EQ(tried, (std::vector{24 + 32, 127}));

    user.expect("TFInstruments", "BT_Annuler");
    EXPECT_EQ(ask(24), std::nullopt);
}
