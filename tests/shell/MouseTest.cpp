/*
 * Checks what mouse clicks and wheel turns do to the cursor, the notation, playback and the scroll
 * bars of a whole editor window. Clicks on the score are aimed through the layout: a cursor
 * position is turned into a point, shifted if need be, and sent to the viewport. Many tests then
 * type a 7, because where that fret lands in the notation shows where the click really put the
 * cursor. Positions read as track, bar, beat and string.
 */
#include "shell/Editor.h"

#include "display/screen/uAffichage.h"
#include "display/screen/uOrchestre.h"

#include <QTest>

namespace {

struct Mouse : Editor {
    void clickScore(QPoint point) { QTest::mouseClick(window.Affichage().viewport(), Qt::LeftButton, {}, point); }
    QPoint note(const TPositionCurseur& position) const { return window.Affichage().PointDe(position); }
};

} // namespace

TEST_F(Mouse, AClickPastTheEndAddsABeatWhichAClickOnANoteTakesBack)
{
    load("0/1 2/3");
    // The point is 300 pixels right of beat 2, beyond the last note, so an empty beat 3 is added
    // and the cursor keeps string 4.
    clickScore(note({1, 1, 2, 4}) + QPoint(300, 0));
    EXPECT_EQ(notationOf(score), "0/1 2/3 _");
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{1, 1, 3, 4}));

    // Leaving the added beat while it is still empty removes it, and the 7 joins the first beat on
    // string 2.
    clickScore(note({1, 1, 1, 2}));
    press("7");
    EXPECT_EQ(notationOf(score), "0/1+7/2 2/3");
}

TEST_F(Mouse, AClickInTheMarginBeforeALineGoesToItsFirstBeatAndAddsNothing)
{
    load(longScore(64));
    const int bars = score.NbMesures();
    const int secondLine = window.Affichage().MiseEnPage().Lignes()[2].Debut;
    // Only the height is taken from the note; 2 pixels from the left edge lies in the margin,
    // before the line's first beat.
    clickScore({2, note({1, secondLine, 1, 3}).y()});
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{1, secondLine, 1, 3}));
    press("7");
    EXPECT_EQ(score.NbMesures(), bars);
    EXPECT_EQ(score.Accord({1, secondLine, 1, 3}).Notes[3].Frette, 7);
}

TEST_F(Mouse, TheClickedBeatIsReachedThoughAnEmptyOneBeforeItGoes)
{
    load("0/1 _ 2/1 3/1");
    // Puts the cursor on the empty beat 2 without a click. Leaving it deletes that beat, so the
    // clicked beat 3 becomes beat 2, and the 7 must replace its 2/1 and not the 3/1 after it.
    score.RestaurerCurseur({1, 1, 2, 1});
    clickScore(note({1, 1, 3, 1}));
    press("7");
    EXPECT_EQ(notationOf(score), "0/1 7/1 3/1");
}

TEST_F(Mouse, AClickAnywhereInTheOverviewGivesTheKeyboardBackToTheScore)
{
    const QWidget* keyboard = window.focusWidget();
    for (const char* name : {"PaintBox_Orchestre_Droite", "PaintBox_Orchestre_Droite_Entete"}) {
        // The focus is moved away first; otherwise the check would pass even if the click did
        // nothing.
        window.Orchestre().setFocus();
        QTest::mouseClick(&control(window, name), Qt::LeftButton, {}, {150, 10});
        EXPECT_EQ(window.focusWidget(), keyboard) << name;
    }
}

TEST_F(Mouse, WhilePlayingAClickMovesPlaybackOnlyWhenItHitsABar)
{
    load("0/1:1 | 0/1:1 | 0/1:1");
    score.Tempo = 1; // playback stays where it is put
    run(TAction::Lecture_JouerPosEC);
    // This point lies to the right of the last bar, so playback stays in bar 1.
    clickScore(note({1, 3, 1, 1}) + QPoint(300, 0));
    EXPECT_EQ(score.Curseur().NumMesure, 1);
    clickScore(note({1, 2, 1, 1}));
    EXPECT_EQ(score.Curseur().NumMesure, 2);
    EXPECT_TRUE(window.EnLecture());
}

TEST_F(Mouse, ASquareOfAHiddenTrackBringsItIntoTheMultitrackView)
{
    cPartition duo = scoreOf("0/1:1 | 0/1:1");
    addTrack(duo, "0/1:1 | 0/1:1");
    duo.Pistes[2].Visible = false;
    load(duo);
    run(TAction::Affichage_Vue_Multipiste);
    QTest::mouseClick(window.Orchestre().viewport(), Qt::LeftButton, {}, {30, 30});
    // The clicked square is that of track 2 in bar 2. The cursor goes there, and the hidden track
    // joins the first one, which makes two shown.
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{2, 2, 1, 1}));
    EXPECT_EQ(window.Affichage().MiseEnPage().PistesAffichees().Nombre(), 2);
}

TEST_F(Mouse, TheWheelScrollsTheScoreOrTheTracksByOneRow)
{
    load(longScore(64));
    // Sends one notch to the window at the centre of the named widget and returns the scroll
    // values of the score and of the tracks. The values add up from call to call, so the second
    // result still holds the 1 of the first.
    const auto turnOver = [&](const QString& name) {
        const QWidget& target = control(window, name);
        const QPoint point = target.mapTo(&window, target.rect().center());
        QWheelEvent notch(point, window.mapToGlobal(point), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &notch);
        return std::pair(window.Affichage().verticalScrollBar()->value(),
                         window.Orchestre().verticalScrollBar()->value());
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(turnOver("PaintBox_Partition"), std::pair(1, 0));
    EXPECT_EQ(turnOver("RzSizePanel_V"), std::pair(1, 1));
}

TEST_F(Mouse, OverAScrollBarTheWheelStillScrollsOneRowDownAndNeverSideways)
{
    load(longScore(64));
    // Here the notch goes straight to the bar, which as a plain scroll bar would take it for
    // itself. The results are the score's vertical and horizontal values, then those of the
    // tracks, and they too add up.
    const auto turnOver = [&](const char* name) {
        QWidget& bar = control(window, name);
        const QPoint point = bar.rect().center();
        QWheelEvent notch(point, bar.mapToGlobal(point), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&bar, &notch);
        return std::tuple(
            window.Affichage().verticalScrollBar()->value(), window.Affichage().horizontalScrollBar()->value(),
            window.Orchestre().verticalScrollBar()->value(), window.Orchestre().horizontalScrollBar()->value());
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(turnOver("ScrollBar_TablatureH"), std::tuple(1, 0, 0, 0)) << "disabled in the page view";
    EXPECT_EQ(turnOver("ScrollBar_TablatureV"), std::tuple(2, 0, 0, 0));
    EXPECT_EQ(turnOver("ScrollBarH_Orchestre_Droite"), std::tuple(2, 0, 1, 0));
    EXPECT_EQ(turnOver("ScrollBarV_Orchestre_Droite"), std::tuple(2, 0, 2, 0));

    // In this mode the score runs sideways, yet a downward notch over its horizontal bar must
    // still leave that bar at 0.
    run(TAction::Affichage_Scrolling_Horizontal);
    EXPECT_EQ(std::get<1>(turnOver("ScrollBar_TablatureH")), 0);
}
