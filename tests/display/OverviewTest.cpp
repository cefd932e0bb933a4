/*
 * Shows a cOrchestre on a score and checks it through grabbed pixels, scroll bar values and the
 * signals that simulated clicks raise. The fixture observes the score and hands each change to the
 * widget, so the tests edit or move in the score and then look at the widget. Squares are 20
 * pixels apart both ways.
 */
#include "display/screen/uOrchestre.h"

#include "support/Scores.h"
#include "support/Windows.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Overview : testing::Test, cObservateurPartition {
    /// Ten columns and four rows fit.
    Overview()
    {
        score.Observer(this);
        overview.show();
        // Adding the difference between widget and viewport makes the viewport exactly 205 by 85,
        // whatever the frame and headers take up.
        overview.resize(overview.size() - overview.viewport()->size() + QSize(205, 85));
        QCoreApplication::processEvents();
    }

    void PartitionChangee(TChangement change) override { overview.Rafraichir(change); }

    // Declared before the widget that refers to it, so that it is built first and destroyed last.
    cPartition score = longScore(30);
    cOrchestre overview{score};
    QScrollBar& bars = *overview.horizontalScrollBar();
};

} // namespace

TEST_F(Overview, SquaresWithNotesTakeTheColourOfTheirTrackAndTheCursorsIsMarked)
{
    score.Remplacer(scoreOf("0/1 | r | 0/1", {.Couleur = CouleurBleue}));
    const QImage picture = overview.viewport()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(9, 11), Qt::black);
    EXPECT_EQ(picture.pixelColor(29, 11).rgb(), overview.palette().color(QPalette::Window).rgb());
    EXPECT_EQ(picture.pixelColor(49, 11), Qt::blue);
    EXPECT_FALSE(bars.isEnabled());
}

TEST_F(Overview, FollowsTheCursorAndReportsWhatIsClicked)
{
    score.AllerMesure(10);
    // Bar 10 is the last of the ten columns, so nothing moves; bar 30 needs the first 20 scrolled
    // away.
    EXPECT_EQ(bars.value(), 0);
    score.AllerMesure(30);
    EXPECT_EQ(bars.value(), 20);

    const QSignalSpy scrolled(&overview, &cOrchestre::PremierePisteChangee);
    overview.Defiler(99);
    EXPECT_EQ(scrolled.value(0), QVariantList{13});

    const QSignalSpy squares(&overview, &cOrchestre::CaseCliquee);
    // With 20 bars hidden and track 13 on top, (45, 25) is the third column of the second row: bar
    // 23, track 14. The other two points lie in the partial column and row past the last whole
    // square, and report nothing.
    for (const QPoint point : {QPoint(45, 25), QPoint(202, 25), QPoint(45, 83)})
        QTest::mouseClick(overview.viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(squares, (QList<QVariantList>{{23, 14}}));

    score.AllerMesure(1);
    const QSignalSpy markers(&overview, &cOrchestre::MarkerDemande);
    // Bar 4's edge is at x 60, but its marker already answers from 49; 48 still belongs to bar 3.
    // At y 14 a double click asks for nothing.
    for (const QPoint point : {QPoint(48, 5), QPoint(49, 13), QPoint(49, 14)})
        QTest::mouseDClick(&control(overview, "PaintBox_Orchestre_Droite_Entete"), Qt::LeftButton, {}, point);
    EXPECT_EQ(markers, (QList<QVariantList>{{3}, {4}}));
}

TEST_F(Overview, AMarkerIsAFlagOnItsBarsLeftEdge)
{
    cPartition song = scoreOf("0/1 | 0/1 | 0/1");
    song.Mesures[2].Marker = cMarker{"", CouleurBleue};
    score.Remplacer(song);
    const QImage header = control(overview, "PaintBox_Orchestre_Droite_Entete").grab().toImage();
    QList<QPoint> flag;
    for (int y = 0; y < header.height(); ++y)
        for (int x = 0; x < header.width(); ++x)
            if (header.pixelColor(x, y) == Qt::blue)
                flag << QPoint(x - 20, y);
    // The pole from 5 to 11, the pennant narrowing to its tip at 8.
    QList<QPoint> expected;
    for (int y = 5; y <= 11; ++y)
        expected << QPoint(0, y);
    for (const QPoint pixel : {QPoint(1, 6), QPoint(1, 7), QPoint(2, 7), QPoint(1, 8), QPoint(2, 8), QPoint(3, 8),
                               QPoint(1, 9), QPoint(2, 9), QPoint(1, 10)})
        expected << pixel;
    // The picture is scanned row by row, and lists compare in order.
    const auto byRows = [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
    std::ranges::sort(expected, byRows);
    EXPECT_EQ(flag, expected);
}
