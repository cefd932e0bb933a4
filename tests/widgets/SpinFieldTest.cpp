/*
 * Drives the numeric field by keyboard, by a held mouse button and by disabling it, then checks
 * its text, value, repeat interval and arrow colours.
 */
#include "support/Windows.h"
#include "widgets/uChampNumerique.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(SpinField, TakesOnlySoManyDigits)
{
    cChampNumerique field(1, 50, 2);
    // Only digits get in, and only two of them: 9 and 8 are kept, 7 is dropped. The resulting 98
    // exceeds the limit of 50, yet it is still the value, merely reported as out of bounds.
    QTest::keyClicks(field.Saisie(), "a9-.87");
    EXPECT_EQ(field.Valeur(), 98);
    EXPECT_FALSE(field.DansLesBornes());
}

TEST(SpinField, StepsByOneAndNeverFurtherOutOfRange)
{
    // Each row gives the text before, the key and the text after, for a range of 1 to 5. A 9 typed
    // out of range may step down to 8, towards the range, while an empty field stays empty.
    const std::tuple<const char*, Qt::Key, const char*> cases[] = {
        {"4", Qt::Key_Up, "5"},   {"5", Qt::Key_Plus, "5"}, {"2", Qt::Key_Minus, "1"},
        {"1", Qt::Key_Down, "1"}, {"9", Qt::Key_Down, "8"}, {"", Qt::Key_Up, ""},
    };
    for (const auto& [before, key, after] : cases) {
        cChampNumerique field(1, 5, 1);
        field.Saisie()->setText(before);
        QTest::keyClick(field.Saisie(), key, Qt::KeypadModifier);
        EXPECT_EQ(field.Saisie()->text(), after) << before;
    }
}

TEST(SpinField, AHeldButtonSpeedsUpAndStopsAtTheLimit)
{
    cChampNumerique field(0, 40, 2);
    field.DefinirValeur(0);
    auto& up = control<QToolButton>(field, "BT_Up");
    auto& timer = *field.findChild<QTimer*>();
    const auto after = [&](int ticks) {
        // Emitting timeout by hand repeats the step without waiting for real time to pass.
        while (ticks-- > 0)
            QMetaObject::invokeMethod(&timer, "timeout");
        return std::pair(field.Valeur().value(), timer.interval());
    };

    QTest::mousePress(&up, Qt::LeftButton);
    EXPECT_EQ(after(1), std::pair(1, 300));
    EXPECT_EQ(after(1), std::pair(2, 100));
    // The calls build on each other: nine ticks take the value from 2 to 11, one at a time. The
    // next nineteen add 21, so some steps are larger than one, and the last five end exactly on
    // the limit of 40.
    EXPECT_EQ(after(9), std::pair(11, 50));
    EXPECT_EQ(after(19), std::pair(32, 50));
    EXPECT_EQ(after(5), std::pair(40, 50));
    QTest::mouseRelease(&up, Qt::LeftButton);
    EXPECT_FALSE(timer.isActive());
}

TEST(SpinField, ADisabledFieldGreysItsArrowsAsItsText)
{
    // The darkest pixel of a button's arrow.
    const auto darkest = [](QToolButton& button) {
        const QImage picture = button.grab().toImage();
        int lightness = 255;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                lightness = std::min(lightness, picture.pixelColor(x, y).lightness());
        return lightness;
    };
    cChampNumerique field(1, 9, 1);
    auto& up = control<QToolButton>(field, "BT_Up");
    auto& down = control<QToolButton>(field, "BT_Down");
    // Measured while the field is still enabled, as the reference for the greyed arrows.
    const int active = darkest(up);

    field.setEnabled(false);
    EXPECT_FALSE(up.isEnabled() || down.isEnabled());
    const int greyed = field.palette().color(QPalette::Disabled, QPalette::ButtonText).lightness();
    for (QToolButton* button : {&up, &down}) {
        // The arrow may be at most 10 darker than the palette's disabled text, and must be over 40
        // lighter than when active.
        EXPECT_GE(darkest(*button), greyed - 10) << button->objectName().toStdString();
        EXPECT_GT(darkest(*button), active + 40) << button->objectName().toStdString();
    }
}
