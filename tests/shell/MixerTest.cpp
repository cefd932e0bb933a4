/*
 * Drives the mixing table of a whole editor window with simulated mouse clicks, then checks the
 * score, the texts of the rows and the MIDI messages that result. The fixture loads a band of
 * three tracks, and its helpers turn a track and a column into a click or an opened menu.
 * Positions come from the live layout, so pending events are run after a score is loaded and
 * before the table is clicked. Dialogs are announced to `user` before the click that opens them.
 */
#include "Editor.h"
#include "mixer/FW_Mix1Piste.h"
#include "mixer/FW_MixCheckBox.h"
#include "mixer/uTableMixage.h"

#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

namespace {

struct Mixer : Editor {
    /// A guitar on channels 1 and 2, a bass on 3 and 4, and drums.
    Mixer()
    {
        cPartition band = scoreOf("0/6:1 | 0/6:1", {.Nom = "Guitar"});
        addTrack(band, "3/5:1", {.Nom = "R&B bass", .Canal = 3, .CanalEffets = 4});
        addTrack(band, "36/6:1", TReglagesPiste::Percussions("Drums"));
        // Channels are indexed by port, then by channel, so this sets the bass's main channel on
        // port 1. It comes before Enregistree() because several tests check Modifiee() and need to
        // start from an unmodified score.
        band.Canaux[1][3].Instrument = 33;
        band.Enregistree();
        load(band);
        QCoreApplication::processEvents();
    }

    void clickOn(int track, TMixList item, QPoint at = {5, 5})
    {
        // The column's zone is relative to its row, so the row's position is added to get a point
        // in the table. The click then goes to the child widget found there, in that widget's own
        // coordinates.
        const QPoint point = table.Ligne(track)->pos() + table.Presentation().Zones[item].topLeft() + at;
        QWidget* target = table.childAt(point);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&table, point));
    }

    /// Opens a column's menu and gives its lines, "*" after the current one and in brackets when disabled; then
    /// chooses a line, if one is given.
    QStringList menu(int track, TMixList item, int choice = 0)
    {
        clickOn(track, item);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No popup means that the column is locked; callers see this as an empty list.
        if (!popup)
            return {};
        QStringList lines;
        for (const QAction* action : popup->actions().mid(2))
            lines << (action->isEnabled() ? action->text() : "(" + action->text() + ")") +
                         (action->isChecked() ? "*" : "");
        // The menu is closed before the choice is triggered, since a choice may open a dialog of
        // its own.
        popup->close();
        if (choice > 0)
            popup->actions().at(choice + 1)->trigger();
        return lines;
    }

    bool ticked(int track, const QString& box) { return control<TFW_MixCheckBox>(*table.Ligne(track), box).Checked(); }

    std::vector<platform::MidiMessage> takeMessages()
    {
        // Taking the messages also empties the recording, so the next call returns only what was
        // sent in between.
        std::vector<platform::MidiMessage> messages;
        for (const FakeMidi::Heard& heard : std::exchange(sound.heard, {}))
            messages.push_back(heard.message);
        return messages;
    }

    TFW_MixTable& table = window.Mixage().Table();
};

} // namespace

TEST_F(Mixer, AClickGoesToTheTrackAndASecondOneOpensItsProperties)
{
    clickOn(2, mNomPiste);
    EXPECT_EQ(score.Curseur().NumPiste, 2);
    EXPECT_EQ(table.SelectedPiste(), 2);

    user.expect("TFPisteProprietes", "BT_Annuler");
    clickOn(2, mNumPiste);
}

TEST_F(Mixer, SoloAndMuteExcludeEachOtherAndAreNotWorthSaving)
{
    clickOn(2, mMute);
    clickOn(2, mSolo);
    // Solo came last and must have cleared the mute. Of the three tracks only the bass may then
    // sound: fret 3 on string 5 is key 48.
    EXPECT_TRUE(ticked(2, "Solo") && !ticked(2, "Mute"));
    EXPECT_FALSE(score.Modifiee());

    run(TAction::Lecture_JouerDebut);
    sound.advance(300);
    EXPECT_EQ(sound.takeNotes(), "48@0");
}

TEST_F(Mixer, TheMultitrackViewHidesAnyTrackButTheCurrentOne)
{
    EXPECT_TRUE(table.Presentation().Zones[mView].isNull());
    run(TAction::Affichage_Vue_Multipiste);
    // Track 1 is current, so its click changes nothing, while track 2 gets hidden. The click on
    // the name of track 2 must then leave the cursor on track 1.
    clickOn(1, mView);
    clickOn(2, mView);
    clickOn(2, mNomPiste);

    EXPECT_TRUE(ticked(1, "View") && score.Pistes[1].Visible);
    EXPECT_FALSE(score.Pistes[2].Visible);
    EXPECT_EQ(score.Curseur().NumPiste, 1);
}

TEST_F(Mixer, WhilePlayingAGaugeIsHeardAtOnceAndThePortsAreLocked)
{
    run(TAction::Lecture_JouerDebut);
    // Drops what starting playback sent, so that only the messages of the gauge are compared
    // below.
    takeMessages();
    clickOn(1, mPan, {9 + 28, 8});

    // The click lands 28 pixels into the gauge, which shows 28; the score stores 9 and 72 is sent,
    // that is 9 × 8. Both channels of the guitar get it: 0xB0 and 0xB1 are control changes on
    // channels 1 and 2, and controller 10 is the pan.
    EXPECT_THAT(takeMessages(),
                testing::ElementsAre(platform::MidiMessage{0xB0, 10, 72}, platform::MidiMessage{0xB1, 10, 72}));
    EXPECT_EQ(std::pair(score.Canaux[1][1].Pan, score.Canaux[1][2].Pan), std::pair(9, 9));
    EXPECT_EQ(table.Values_UnePiste(1).Mix.Pan, 28);
    EXPECT_TRUE(score.Modifiee());

    EXPECT_TRUE(menu(1, mPort).isEmpty());
    run(TAction::Lecture_Stop);
    EXPECT_EQ(menu(1, mPort).mid(0, 2), QStringList({"1 : Synth*", "2 : -None-"}));
}

TEST_F(Mixer, ThePortMenuEndsWithTheSetUpOfThePorts)
{
    EXPECT_EQ(menu(1, mPort).mid(4), QStringList({"", "MIDI Setup..."}));
    user.expect("TFMIDISetup", "BT_Annuler");
    menu(1, mPort, 6);
}

TEST_F(Mixer, ATriedInstrumentIsKeptOnOkOnly)
{
    const auto channels = score.Canaux;
    // Cancel comes first: the check at the top of the second pass proves that it restored every
    // channel before OK is tried.
    for (const QString button : {"BT_Annuler", "BT_OK"}) {
        EXPECT_TRUE(score.Canaux == channels && !score.Modifiee());
        user.expect("TFInstruments", [&](QDialog& dialog) {
            control<QListWidget>(dialog, "List").setCurrentRow(40);
            click(dialog, button);
        });
        clickOn(2, mInstrument);
    }
    EXPECT_EQ(score.Canaux[1][4].Instrument, 40);
    EXPECT_EQ(table.Ligne(2)->Texte(mInstrument), " 40 - Violin");
}

TEST_F(Mixer, TheChannelMenusTellWhoUsesEachChannel)
{
    // A track's own two channels count as free to it, and another track's main channel can be
    // shared but its effects channel cannot. The doubled "&" is how a menu writes a plain one.
    EXPECT_EQ(menu(1, mChannel).mid(0, 4),
              QStringList({"01 - Free*", "02 - Free", "03 - Linked with R&&B bass", "(04 - Reserved by R&&B bass)"}));
    EXPECT_EQ(menu(2, mChannelE).mid(0, 4),
              QStringList({"(01 - Reserved by Guitar)", "(02 - Reserved by Guitar)", "03 - Free", "04 - Free*"}));
    EXPECT_EQ(menu(1, mChannel).at(9), "(10 - Drum tracks only)");
    EXPECT_EQ(menu(3, mChannel).mid(8, 2), QStringList({"(09 - Free)", "10 - Drum tracks only*"}));
}

TEST_F(Mixer, ATrackTakesItsSoundToAFreeChannelAndSharesThatOfAUsedOne)
{
    const cPiste& bass = score.Pistes[2];
    menu(2, mPort, 2);
    EXPECT_EQ(std::tuple(bass.Port, score.Canaux[2][3].Instrument, score.Canaux[2][4].Instrument),
              std::tuple(2, 33, 33));
    // Channel 2 of port 2 is unused, so the bass brings its instrument 33 along, and its effects
    // channel follows to 2.
    menu(2, mChannel, 2);
    EXPECT_EQ(std::tuple(bass.Canal, bass.CanalEffets, score.CanalDe(bass).Instrument), std::tuple(2, 2, 33));
    // The guitar's effects channel is the one that the bass now plays on.
    menu(1, mPort, 2);
    EXPECT_EQ(score.CanalDe(bass).Instrument, 33);

    // The guitar already plays on channel 1 of port 2, so the bass takes over its instrument 24
    // and its effects channel 2. From then on a new effects channel chosen for one shows in the
    // row of the other.
    menu(2, mChannel, 1);
    EXPECT_EQ(std::tuple(bass.CanalEffets, table.Values_UnePiste(2).Mix.Instrument), std::tuple(2, 24));
    menu(2, mChannelE, 7);
    EXPECT_EQ(table.Ligne(1)->Texte(mChannelE), "7");
}

TEST_F(Mixer, ScrollsWithTheOverviewAndHidesColumnsFromTheLeft)
{
    cPartition orchestra = scoreOf("_");
    for (int track = 2; track <= 30; ++track)
        addTrack(orchestra, "_");
    load(orchestra);
    QCoreApplication::processEvents();

    const QPoint overMixer = table.mapTo(&window, QPoint(20, 40));
    // The event goes to the window itself, so the position alone decides what scrolls. A delta of
    // -120 is one notch down.
    QWheelEvent wheel(overMixer, window.mapToGlobal(overMixer), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    EXPECT_EQ(control<QScrollBar>(window, "ScrollBarV_Orchestre_Droite").value(), 1);
    clickOn(2, mMute);
    // With the first row now showing track 2, clicking there must not scroll the table back.
    EXPECT_EQ(table.PremNumPiste(), 2);

    const int firstColumn = table.Presentation().Zones[mPort].x();
    control<QScrollBar>(window, "ScrollBarH_Orchestre_Gauche").setValue(4);
    // Scrolling by 4 hides four columns, so the volume moves to where the port stood.
    EXPECT_EQ(table.Presentation().Zones[mVolume].x(), firstColumn);

    // Going from 30 tracks to one while scrolled must still leave a row for track 1.
    load("_");
    EXPECT_TRUE(table.Ligne(1));
}
