/*
 * Drives the mixer table with mouse events and checks the events it emits and the texts and gauges
 * its rows show. The fixture fills three tracks, shows the table and records each emitted event as
 * track, item, action and value. Positions come from the table's own Zones, which are relative to
 * a row, so clickOn adds the row's position before it looks for the widget to hit.
 */
#include "mixer/FW_Mix1Piste.h"
#include "mixer/FW_MixTable.h"
#include "settings/uTextes.h"
#include "support/Windows.h"

#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using enum TMixActionQuoi;
using testing::ElementsAre;
using Event = std::tuple<int, TMixList, TMixActionQuoi, int>;

struct MixTable : testing::Test {
    MixTable()
    {
        table.Traduire(cLectureTextes(texts).Section("MIXT300_000"));
        table.SetNbPistes(3);
        // Tracks 1 and 3 share port 1 and track 2 is on port 3, which lets the tests tell an
        // effect on a port from an effect on a row.
        for (int track = 1; track <= 3; ++track)
            table.SetValues_UnePiste(track, {.NumPiste = track, .NomPiste = "Guitar", .Port = track == 2 ? 3 : 1});
        table.resize(900, 100);
        table.show();
        // Connected after the rows are filled, so events holds nothing from the setup itself.
        QObject::connect(&table, &TFW_MixTable::OnMixActionIntercepted,
                         [this](int track, TMixList item, TMixActionQuoi what, int value) {
                             events.emplace_back(track, item, what, value);
                         });
    }

    /// Clicks at a point of an item, counted from its top left corner.
    void clickOn(int track, TMixList item, QPoint at = {5, 5}, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint point = table.Ligne(track)->pos() + table.Presentation().Zones[item].topLeft() + at;
        // childAt gives the innermost widget there, the one a real click would reach, and null
        // outside the table; the row must therefore be in sight.
        QWidget* target = table.childAt(point);
        QTest::mouseClick(target, button, {}, target->mapFrom(&table, point));
    }

    TFW_Jauge& gauge(int track, const QString& name) { return control<TFW_Jauge>(*table.Ligne(track), name); }

    const cTextes texts;
    TFW_MixTable table;
    std::vector<Event> events;
};

} // namespace

TEST_F(MixTable, HasRowsOnlyForTheTracksInSight)
{
    EXPECT_TRUE(table.Ligne(3) && !table.Ligne(4));

    table.SetNbPistes(256);
    table.SetPremNumPiste(200);
    // Only the rows that fit the 100 pixels of height exist, here 200 to 204. Their events carry
    // the track's number, not the row's index.
    EXPECT_EQ(table.findChildren<TFW_Mix1Piste*>().size(), 5);
    EXPECT_EQ(table.Ligne(204)->Texte(mNumPiste), "204");
    clickOn(201, mMute);
    EXPECT_THAT(events, ElementsAre(Event(201, mMute, Valeur, 1)));

    table.SetNbPistes(2);
    // With two tracks left, the first visible one is pulled back from 200 to 2.
    EXPECT_EQ(table.PremNumPiste(), 2);
    EXPECT_TRUE(table.Ligne(2) && !table.Ligne(3));
}

TEST_F(MixTable, ReportsEachClickAndLocksThePortsWhenAsked)
{
    clickOn(2, mNomPiste);
    clickOn(2, mMixLine, {890, 5});
    clickOn(2, mChannel, {5, 5}, Qt::RightButton);
    clickOn(2, mInstrument);
    // A right click in the upper half steps the instrument up, 24 to 25, and one in the lower half
    // steps it back to 24.
    clickOn(2, mInstrument, {5, 2}, Qt::RightButton);
    clickOn(2, mInstrument, {5, 15}, Qt::RightButton);
    clickOn(2, mView);
    table.SetCanChangePort(false);
    clickOn(2, mPort);

    EXPECT_THAT(events, ElementsAre(Event(2, mNomPiste, Selection, 0), Event(2, mMixLine, Selection, 0),
                                    Event(2, mChannel, ClicDroit, 0), Event(2, mInstrument, ClicGauche, 0),
                                    Event(2, mInstrument, Valeur, 25), Event(2, mInstrument, Valeur, 24),
                                    Event(2, mView, Valeur, 0)));
}

TEST_F(MixTable, AGaugeMovesTheTracksOfItsChannelWithOneEvent)
{
    // The scale starts 9 pixels into the item and one pixel is one step, hence 12. Track 3 follows
    // because it shares port and channel; track 2 has the same channel on another port and keeps
    // 39.
    clickOn(1, mVolume, {9 + 12, 8});

    EXPECT_THAT(events, ElementsAre(Event(1, mVolume, Valeur, 12)));
    EXPECT_EQ(gauge(3, "Volume").Position(), 12);
    EXPECT_EQ(gauge(2, "Volume").Position(), 39);
}

TEST_F(MixTable, ACompactColumnShowsANumberThatStepsWhileHeld)
{
    EXPECT_EQ(gauge(1, "Pan").NombreAffiche(), 0);
    QTest::mouseClick(&control(table, "Lab_Pan"), Qt::LeftButton);
    EXPECT_EQ(gauge(1, "Pan").NombreAffiche(), 8);

    QTest::mousePress(&gauge(1, "Pan"), Qt::LeftButton, {}, {10, 15});
    EXPECT_EQ(gauge(1, "Pan").Position(), 21);
    // The held button goes on lowering the value by itself, so the wait polls for a further step
    // instead of counting on a fixed delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gauge(1, "Pan").Position() < 21; }));
    QTest::mouseRelease(&gauge(1, "Pan"), Qt::LeftButton);

    click(table, "BT_Reduire");
    EXPECT_EQ(control<QLabel>(table, "Lab_Instrument").text(), "Instr");
    EXPECT_EQ(table.Ligne(1)->Texte(mInstrument), "24");
}

TEST_F(MixTable, SteppingEndsWithAReleaseThatGoesToAnotherWindow)
{
    const QPoint upperHalf = table.Presentation().Zones[mInstrument].topLeft() + QPoint(5, 2);
    QWidget dialog;
    QTest::mousePress(table.Ligne(1), Qt::RightButton, {}, upperHalf);
    // The row that was pressed doesn't get this release. If stepping went on regardless, the wait
    // below would collect values after 25.
    QTest::mouseRelease(&dialog, Qt::RightButton);

    QTest::qWait(300);
    EXPECT_THAT(events, ElementsAre(Event(1, mInstrument, Valeur, 25)));
}

TEST_F(MixTable, NamesTheInstrumentFromTheListOfTheTracksPort)
{
    // Three cases follow: port 1 has no list, port 3 has a list too short for instrument 24, and a
    // drum track shows a kit whatever the list, with -1 shown as 0.
    table.SetValues_UnePiste(3, {.Batterie = true, .Mix = {.Instrument = -1}});
    table.SetListeInstruments(3, {"0 - Piano"});
    EXPECT_EQ(table.Ligne(1)->Texte(mInstrument), " 24 - No instrument list");
    EXPECT_EQ(table.Ligne(2)->Texte(mInstrument), " 24 - Unknown instrument");
    EXPECT_EQ(table.Ligne(3)->Texte(mInstrument), " 0 - Drum kit 0");

    table.SetValues_UnePiste(2, {.Port = 3, .Mix = {.Instrument = 0}});
    EXPECT_EQ(table.Ligne(2)->Texte(mInstrument), " 0 - Piano");
}
