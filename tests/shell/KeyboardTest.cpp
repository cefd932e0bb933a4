/*
 * Feeds key sequences to the editor and compares the resulting score, written back as notation
 * text, with the expected one. The first test runs a table of cases, loading the score anew for
 * each. The others cover digits on a French layout and Ctrl with the duration keys.
 */
#include "shell/Editor.h"

#include <QApplication>
#include <QKeyEvent>

struct Keyboard : Editor {};

TEST_F(Keyboard, WritesARiff)
{
    // A beat without a written duration is a quarter: in the fourth case two plus keys lead to a
    // sixteenth, minus goes back to an eighth and the star dots it.
    const struct {
        const char* before;
        const char* keys;
        const char* after;
    } cases[] = {
        {"_", "1 2 Down Num+3 Right Up Up 0", "12/1+3/2 0/6"},
        {"_", "5 Return L Enter X Right R", "5/1 t/1 x/1 r"},
        {"5/1 t/1", "End L", "5/1 _"},
        {"5/1", "Num++ Num++ Num+- Num+*", "5/1:8."},
        {"5/1", "Shift++ .", "5/1:8."},
        {"5/1:64", "Num++ Num+/", "5/1:64(3)"},
        {"5/1:1(5)", "Num+- Num+/", "5/1:1"},
        {"1/1 2/1 3/1", "Right Backspace 7", "7/1 r 3/1"},
        {"1/1 2/1 3/1", "Right Ctrl+Backspace 7", "7/1 3/1"},
        {"1/1 2/1 3/1", "Ctrl+Del Del", "r 3/1"},
        {"1/1 2/1", "C Home Ins", "r 1/1 2/1 1/1"},
        {"1/1:1 | 2/1:1 | 3/1:1", "Ctrl+End 7 Ctrl+Left 8 Ctrl+Home 9", "9/1:1 | 8/1:1 | 7/1:1"},
        {"1/1", "Q Tab Alt+Right Shift+Del 4", "4/1"},
    };
    for (const auto& [before, keys, after] : cases) {
        load(before);
        press(keys);
        EXPECT_EQ(notationOf(score), after) << keys;
    }
}

TEST_F(Keyboard, TheTopRowGivesDigitsOnAFrenchLayout)
{
    // Both events must count as digits despite their characters: the ampersand gives 1 and the
    // dash 6, joined as fret 16.
    QKeyEvent ampersand(QEvent::KeyPress, Qt::Key_Ampersand, Qt::NoModifier, 10, 0, 0, "&");
    QKeyEvent dash(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, 15, 0, 0, "-");
    QApplication::sendEvent(window.focusWidget(), &ampersand);
    QApplication::sendEvent(window.focusWidget(), &dash);
    press("Right Shift+7");

    EXPECT_EQ(notationOf(score), "16/1 7/1");
}

TEST_F(Keyboard, WithCtrlTheDurationKeysChangeTheNoteAlone)
{
    load("5/1+7/2");
    press("Ctrl+Num+- Ctrl+Num+*");

    EXPECT_EQ(score.NoteEnCours().Rythme(), (TRythme{TDuree::Blanche, true}));
    EXPECT_EQ(score.AccordEnCours().Rythme(), TRythme{});
}
