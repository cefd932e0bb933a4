/*
 * Checks the playback commands of a whole editor window: play, stop, stepping, fast forward,
 * markers, tempo, settings and MIDI export. Sound goes to a fake device whose clock moves only
 * when a test advances it, so notes are compared as "key@milliseconds" with exact times. That
 * clock runs on through a whole test and does not restart with playback. The window title, the
 * action behind each button and the cursor show the state in between.
 */
#include "platform/Files.h"
#include "shell/Editor.h"
#include "shell/startup/uDemarrage.h"
#include "shell/startup/uSplash.h"
#include "support/Sound.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

using enum TAction;

namespace {

struct PlaybackCommands : Editor {
    // On string 1 fret n is key 64 + n. At tempo 120 a half note lasts 1000 ms and a whole bar
    // 2000, so from the start the five notes fall at 0, 1000, 2000, 4000 and 6000.
    PlaybackCommands() { load("0/1:2 1/1:2 | 2/1:1 | 3/1:1 | 4/1:1"); }

    // Returns only the notes not yet taken by an earlier call.
    std::string listen(int milliseconds)
    {
        sound.advance(milliseconds);
        return sound.takeNotes();
    }

    QToolButton& button(const char* name) const { return control<QToolButton>(window, name); }
    // The buttons change their action with the state of playback, so this tells what a click would
    // do now.
    QString actionOf(const char* name) const { return button(name).defaultAction()->objectName(); }
};

TEST_F(PlaybackCommands, SpacePlaysAndStopsAndTheWindowShowsIt)
{
    const QString title = window.windowTitle();
    press("Space");
    EXPECT_EQ(listen(2100), "64@0 65@1000 66@2000");
    EXPECT_EQ(window.windowTitle(), title + " - t=120");
    EXPECT_EQ(actionOf("Lecture_Play2"), "Lecture_Stop");
    EXPECT_EQ(actionOf("Lecture_PasAPas_Ar2"), "Lecture_RetourRapide");
    EXPECT_FALSE(enabled(Duree_Accord_Croche));

    press("Space");
    EXPECT_EQ(sound.ringing(), 0);
    // At 2100 ms the second bar had begun, and the cursor stays where playback stopped.
    EXPECT_EQ(score.Curseur().NumMesure, 2);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(actionOf("Lecture_PasAPas_Ar2"), "Lecture_PasAPas_Ar");
    EXPECT_TRUE(enabled(Duree_Accord_Croche));
    EXPECT_FALSE(score.Modifiee());
}

TEST_F(PlaybackCommands, ThePlayButtonKeepsTheLastPlayActionButNotThePopUpItem)
{
    score.AllerMesure(3);
    run(Lecture_JouerDebut);
    EXPECT_EQ(listen(2100), "64@0 65@1000 66@2000");
    press("Esc");
    // Stopping left the cursor in bar 2, so this plays that bar alone: key 66 at 2100, then
    // nothing up to 5000.
    run(Lecture_JouerMesureEC3);
    EXPECT_EQ(listen(2900), "66@2100");
    EXPECT_EQ(actionOf("Lecture_Play2"), "Lecture_JouerDebut");
    press("Space");
    EXPECT_EQ(listen(100), "64@5000");
}

TEST_F(PlaybackCommands, StepsSoundEachBeatAndAddNoBar)
{
    for (int step = 0; step < 6; ++step)
        run(Lecture_PasAPas_Av);
    run(Lecture_PasAPas_Ar);
    // Four steps reach the last note; the two further ones are silent and add no bar, and the step
    // back sounds 67. All times are 0 because the clock never moved.
    EXPECT_EQ(listen(0), "65@0 66@0 67@0 68@0 67@0");
    EXPECT_EQ(score.NbMesures(), 4);
}

TEST_F(PlaybackCommands, FastForwardIsSilentWhileHeldThenPlaysOn)
{
    run(Lecture_JouerPosEC);
    QTest::mousePress(&button("Lecture_PasAPas_Av2"), Qt::LeftButton);
    // Fast forward runs in real time, while the fake clock stands still until the next listen().
    ASSERT_TRUE(QTest::qWaitFor([&] { return score.Curseur().NumMesure == 4; }, 60'000));
    // The 64 is from the start of playback; nothing more sounds in 3000 ms while the button is
    // held.
    EXPECT_EQ(listen(3000), "64@0");
    QTest::mouseRelease(&button("Lecture_PasAPas_Av2"), Qt::LeftButton);
    EXPECT_EQ(listen(100), "68@3000");
    EXPECT_EQ(score.NbMesures(), 4);
    EXPECT_TRUE(window.EnLecture());
}

TEST_F(PlaybackCommands, MarkersStartAndMovePlayback)
{
    score.AjouterMarker(2, {"Verse"});
    score.AjouterMarker(4, {"End"});
    run(Lecture_EnBoucle);
    window.Executer(Lecture_JouerMarker, 1);
    EXPECT_EQ(listen(500), "66@0");
    press("Shift+Right");
    // The key jumps to the marker in bar 4 at 500 ms. That bar ends at 2500, and the loop goes
    // back to bar 2, not to the beginning.
    EXPECT_EQ(listen(2100), "68@500 66@2500");
}

TEST_F(PlaybackCommands, TheSpeedFactorAndTheTempoBoxActAtOnce)
{
    run(Lecture_JouerPosEC);
    control<QAction>(window, "PopupMenu_Tempo025").trigger();
    // A quarter of 120 is 30, so a half note lasts 4000 ms.
    EXPECT_TRUE(window.windowTitle().endsWith("t=30"));
    EXPECT_EQ(listen(4000), "64@0 65@4000");
    click(window, "Tempo_Coef");
    // The window has to be active for the tempo box to receive the focus.
    activate();
    control(window, "Tempo_ValeurTempo").setFocus();
    type(window, "Tempo_ValeurTempo", "400");
    // Moves the focus out of the box before the tempo is read. The 400 typed is held to 300, where
    // a half note lasts 400 ms: the one begun at 4000 gives way to 66 at 4400.
    window.RendreClavier();
    EXPECT_TRUE(window.windowTitle().endsWith("t=300"));
    EXPECT_EQ(listen(500), "66@4400");
}

TEST_F(PlaybackCommands, TheSwitchesAreKeptInTheSettings)
{
    run(Lecture_Metronome);
    run(Lecture_CountDown);
    press("7");
    run(Lecture_JouerPendantSaisie);
    press("Down 7");
    // Only the first 7 is heard, as key 71; the second is typed after the sound of typing was
    // switched off.
    EXPECT_EQ(listen(0), "71@0");
    EXPECT_TRUE(config.Metronome && config.CountDown && !config.JouerPendantSaisie);
}

TEST_F(PlaybackCommands, EditsAndAnotherScoreWhilePlaying)
{
    addTrack(score, "0/6 1/6 2/6 3/6");
    score.Modifier(TChangement::Pistes);
    run(Lecture_JouerMesureEC);
    // Track 2 has quarter notes of 500 ms, so 1100 ms falls in its third beat, where Ctrl+Down
    // must land.
    sound.advance(1100);
    press("Ctrl+Down");
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{2, 1, 3}));
    press("Ctrl+Del Ctrl+Del Ctrl+Del");
    sound.advance(500);
    load("5/5");
    EXPECT_FALSE(window.EnLecture());
    EXPECT_EQ(score.Curseur(), TPositionCurseur{});
    EXPECT_EQ(actionOf("Lecture_Play2"), "Lecture_JouerMesureEC");
}

TEST_F(PlaybackCommands, ABusyDeviceIsNamed)
{
    sound.busy = {"Synth"};
    user.expectMessage("device Synth cannot be opened");
    press("5 Space");
    QApplication::processEvents();
    // A device that cannot be opened is reported but does not stop playback.
    EXPECT_TRUE(window.EnLecture());
}

TEST_F(PlaybackCommands, TheFirstStartShowsTheMidiSetUpOnce)
{
    config.PremMidiSetup = true;
    user.expect("TFMIDISetup", "BT_OK");
    AccueillirUtilisateur(window);
    // No second dialog is expected: the set-up is shown by the first call only.
    AccueillirUtilisateur(window);
}

TEST_F(PlaybackCommands, ExportWritesTheFileOrSaysThatItCouldNot)
{
    user.expectFileDialog("SaveDialog_MIDI", folder / "song");
    run(Fichier_Export_MIDI);
    // The name was given without an extension, and the export adds ".mid". "MThd" opens every
    // standard MIDI file.
    EXPECT_THAT(platform::readFile(folder / "song.mid").value_or(""), testing::StartsWith("MThd"));
    EXPECT_TRUE(sound.opened.empty());

    // New files cannot be created in /proc, even with full rights, so writing fails wherever the
    // test runs on Linux.
    user.expectFileDialog("SaveDialog_MIDI", "/proc/song.mid").expectMessage("cannot be written");
    run(Fichier_Export_MIDI);
}

TEST(StartUpSound, TheSplashPlaysItsChord)
{
    // Set up before the splash plays, so that its sound is caught.
    const SoundRecording recording;
    TFSplash splash;
    splash.JouerSon({});
    EXPECT_TRUE(recording.firstKey());
}

} // namespace
