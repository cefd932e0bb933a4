/*
 * Exercises the track properties dialog: string rows, tuning presets, value limits and the
 * listening buttons. The fixture's edit() opens the dialog on a track, performs the gestures,
 * confirms and returns the edited track. Its preview callbacks record what would be played in the
 * fixture, where a test can read them during the gestures and after the dialog has closed.
 */
#include "editing/tracks/DlgPisteProprietes.h"
#include "settings/uTextes.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Notes = std::vector<int>;

// Keeps the strings in use, as the tuning array can hold entries beyond NbCordes.
Notes tuningOf(const TReglagesPiste& track)
{
    return {track.Accordage.begin(), track.Accordage.begin() + track.NbCordes};
}

void pickPreset(QDialog& dialog, const QString& start)
{
    // Entries carry the tuning after their name, as in "Guitar Standard : EADGBE", so the start of
    // the text is enough to find one.
    pick(dialog, "ModeleList", control<QComboBox>(dialog, "ModeleList").findText(start, Qt::MatchStartsWith));
}

struct TrackDialog : testing::Test {
    TReglagesPiste edit(const TReglagesPiste& track, const std::function<void(QDialog&)>& gestures)
    {
        user.expect("TFPisteProprietes", [&](QDialog& dialog) {
            gestures(dialog);
            click(dialog, "BT_OK");
        });
        const TApercuPiste preview{[this](const Notes& notes) { played.push_back(notes); }, [this] { ++stops; }};
        // A dialog that gives no track shows up as one named "none" instead of throwing.
        return DemanderProprietesPiste(nullptr, cTextes(), track, preview).value_or(TReglagesPiste{.Nom = "none"});
    }

    User user;
    std::vector<Notes> played;
    int stops = 0;
};

} // namespace

TEST_F(TrackDialog, ShowsTheStringsFromTheBottomAndNamesTheirTuning)
{
    const TReglagesPiste guitar{.Nom = "Lead", .Port = 3, .Capo = 2, .DouzeCordes = true, .Couleur = 0x123456};
    const auto look = [](QDialog& dialog) {
        QStringList notes;
        // All seven rows exist whatever the string count; the unused ones at the top are hidden.
        for (int row = 1; row <= 7; ++row)
            if (const QString name = QString("NoteCorde%1").arg(row); control(dialog, name).isVisible())
                notes << textOf(dialog, name);
        EXPECT_EQ(notes.join(' '), "E5 B4 G4 D4 A3 E3");

        const auto& presets = control<QComboBox>(dialog, "ModeleList");
        EXPECT_EQ(presets.currentText(), "Guitar Standard : EADGBE");
        // Row 7 is the lowest string. E flat matches no preset, so the list shows none; one more
        // semitone down makes Dropped D. The two steps up at the end restore E, so that the track
        // must come back equal to the original.
        spin(dialog, "BT_C7", -1);
        EXPECT_EQ(presets.currentIndex(), -1);
        QTest::keyClick(&control(dialog, "NoteCorde7"), Qt::Key_Down);
        EXPECT_EQ(presets.currentText(), "Guitar Dropped D : DADGBE");
        spin(dialog, "BT_C7", 2);
    };
    EXPECT_EQ(edit(guitar, look), guitar);
}

// From six strings, two steps up stop at seven and three steps down stop at four. Five strings or
// fewer bring a bass tuning here, and the twelve-string option is dropped.
TEST_F(TrackDialog, AnotherStringCountBringsItsTuningAndColour)
{
    const std::tuple<int, Notes, TCouleur> cases[] = {{2, {64, 59, 55, 50, 45, 40, 35}, CouleurRouge},
                                                      {-1, {43, 38, 33, 28, 23}, CouleurJaune},
                                                      {-3, {43, 38, 33, 28}, CouleurJaune}};
    for (const auto& [steps, tuning, colour] : cases) {
        const auto track = edit({.DouzeCordes = true, .Couleur = CouleurBleue},
                                [steps = steps](QDialog& dialog) { spin(dialog, "NbCordes", steps); });
        EXPECT_EQ(tuningOf(track), tuning);
        EXPECT_EQ(track.Couleur, colour);
        EXPECT_FALSE(track.DouzeCordes);
    }
}

TEST_F(TrackDialog, OnlyABanjoPresetTicksTheBanjoBox)
{
    const auto banjo = edit({}, [](QDialog& dialog) { pickPreset(dialog, "Banjo Open G"); });
    EXPECT_EQ(tuningOf(banjo), (Notes{62, 59, 55, 50, 67}));
    EXPECT_TRUE(banjo.Banjo);
    EXPECT_EQ(banjo.Couleur, CouleurRouge);

    EXPECT_FALSE(edit(banjo, [](QDialog& dialog) { pickPreset(dialog, "Bass 5"); }).Banjo);
}

// With four strings, row 4 is string 1: 118 rises to 119 at most, then goes down to 118 with the
// others, while the string at 0 stays there. Typing into Capo has no effect, so it remains at 12.
TEST_F(TrackDialog, EveryValueStopsAtItsOwnLimit)
{
    const auto track = edit({.NbCordes = 4, .Accordage = {{118, 50, 40, 0}}}, [](QDialog& dialog) {
        spin(dialog, "BT_C4", 3);
        spin(dialog, "Tout", -1);
        spin(dialog, "NbFrets", 9);
        spin(dialog, "Capo", 13);
        type(dialog, "Capo", "5");
    });
    EXPECT_EQ(tuningOf(track), (Notes{118, 49, 39, 0}));
    EXPECT_EQ(track.NbFrettes, 30);
    EXPECT_EQ(track.Capo, 12);
}

TEST_F(TrackDialog, ListeningRepeatsUntilItsRowGoesOrTheDialogCloses)
{
    edit({.Capo = 1}, [this](QDialog& dialog) {
        auto& timer = control<QTimer>(dialog, "TimerEcouter");
        click(dialog, "EcouterTout");
        EXPECT_EQ(timer.interval(), 3500);
        click(dialog, "Ecouter2");
        EXPECT_EQ(timer.interval(), 2000);
        EXPECT_FALSE(control<QAbstractButton>(dialog, "EcouterTout").isChecked());
        spin(dialog, "BT_C2", 1);
        // Fires the timer by hand instead of waiting two seconds; the repeat must use the new
        // pitch, 64 + 1 + 1 = 66 with the capo.
        QMetaObject::invokeMethod(&timer, "timeout");

        // With five strings row 2 disappears, and the note being repeated with it.
        spin(dialog, "NbCordes", -1);
        EXPECT_FALSE(timer.isActive());
        EXPECT_EQ(stops, 1);
        // The last string is now at 23, so 24 is heard with the capo. Closing the dialog while
        // this repeats accounts for the second stop.
        click(dialog, "Ecouter7");
    });
    EXPECT_EQ(played, (std::vector<Notes>{{41, 46, 51, 56, 60, 65}, {65}, {66}, {24}}));
    EXPECT_EQ(stops, 2);
}
