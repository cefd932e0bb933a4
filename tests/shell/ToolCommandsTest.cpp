/*
 * Runs the tool commands and the MIDI import window against a live editor. The tool tests queue
 * reactions to dialogs and then run commands, where each step starts from the score the previous
 * one left, so their order matters. The import tests share a small song that open writes to disk
 * and loads; the window stays open after run returns, so they click in it directly.
 */
#include "Editor.h"
#include "midi/engine/uMidi.h"
#include "platform/Files.h"
#include "support/MidiFiles.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

struct ToolCommands : Editor {};

TEST_F(ToolCommands, EachToolChangesTheCurrentTrack)
{
    load("5/2 7/2:1");
    user.expect("TFTransposition", [](QDialog& dialog) {
        control<QComboBox>(dialog, "Valeur").setCurrentText("+2");
        click(dialog, "BT_OK");
    });
    run(TAction::Tools_Transposer);
    // 5/2 sounds like 0/1, so two semitones more give 2/1; likewise 7/2 becomes 4/1.
    EXPECT_EQ(notationOf(score), "2/1 4/1:1");

    // The inserted rest makes the bar too long: a quarter, a quarter and a whole are six quarters
    // in a 4/4 bar. Moving 2/1 down a string gives 7/2 at the same pitch, which leaves something
    // for the fingering tool to change back.
    run(TAction::Beat_Insert);
    score.Deplacer(TCible::Accord, TSens::Suivant);
    run(TAction::Note_MoveDown);
    EXPECT_EQ(notationOf(score), "r 7/2 4/1:1");

    // The first answer refuses and must leave one bar; the second lets the same command split it.
    user.expectMessage("from bar to bar", "BT_Non").expectMessage("from bar to bar", "BT_Oui");
    run(TAction::Tools_Redecouper);
    EXPECT_EQ(score.NbMesures(), 1);
    run(TAction::Tools_Redecouper);
    user.expect("TFAssistantDoigte", "BT_OK");
    run(TAction::Tools_PlacementAuto);
    // The whole note starts on the third quarter, so it becomes a half tied to another half, and a
    // half rest fills the second bar.
    EXPECT_EQ(notationOf(score), "r 2/1 4/1:2 | t/1:2 r:2");

    user.expect("TFAssistantDynamic", [](QDialog& dialog) {
        for (const char* button : {"CB2", "BT_DynaNote_2_2", "BT_OK"})
            click(dialog, button);
    });
    run(TAction::Tools_AssistantDynamic);
    user.expect("TFAssistantLetRing", [](QDialog& dialog) {
        click(dialog, "CB2");
        click(dialog, "BT_OK");
    });
    run(TAction::Tools_AssistantLetRing);
    const cNote& note = score.Note({.NumAccord = 2});
    EXPECT_EQ(note.Dynamique, TDynamique::pp);
    EXPECT_TRUE(note.Effets.OuVide().LetRing);
}

TEST_F(ToolCommands, TheBarCheckLeadsToTheWrongBarWhichCanThenBeCompleted)
{
    cPartition twoTracks = scoreOf("r:1");
    // Bar 2 holds just an empty beat and is accepted, while the lone quarter in bar 3 is too short
    // and is reported.
    addTrack(twoTracks, "r:1 | _ | 0/1");
    load(twoTracks);
    user.expectMessage("Bar 3 of track 2").expectMessage("every bar has the right length");

    run(TAction::Tools_CheckBarDuration);
    // The check has moved the cursor to track 2, bar 3, which is where the completing command then
    // works.
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{2, 3}));
    run(TAction::Tools_CompleterReduire);
    run(TAction::Tools_CheckBarDuration);
}

TEST_F(ToolCommands, TheSpeedTrainerStartsFromTheCursorThenFromItsLastValues)
{
    load("0/1:1 | 0/1:1 | 0/1:1");
    score.AllerMesure(2);
    user.expect("TFSpeedTrainer", [](QDialog& dialog) {
        type(dialog, "TempoFin", "80");
        type(dialog, "Variation", "10");
        click(dialog, "BT_OK");
    });
    // The second window is only confirmed, so the same values on both passes show that the first
    // ones were kept.
    user.expect("TFSpeedTrainer", "BT_OK");
    for (int pass = 0; pass < 2; ++pass) {
        run(TAction::Tools_SpeedTrainer);
        EXPECT_TRUE(window.EnLecture());
        // Bars 2 to 3 run from the cursor to the end of the score; 120 was never typed, unlike 80
        // and 10.
        EXPECT_EQ(window.Midi().SpeedTrainer(), (TSpeedTrainer{{2, 3}, 120, 80, 10}));
        window.ArreterLecture();
    }
}

// Song has no notes and sets 3/4. With 48 ticks to a quarter, Lead holds key 64 for 48 ticks, and
// Bass holds key 55 from tick 18 to tick 72; a velocity of 0 releases the key.
struct MidiImportWindow : Editor {
    const std::string song =
        midiFile(1, {namedTrack("Song", {0, 0xFF, 0x58, 2, 3, 2}), namedTrack("Lead", {0, 0x90, 64, 95, 48, 64, 0}),
                     namedTrack("Bass", {18, 0x91, 55, 95, 54, 55, 0})});

    // ASSERT_TRUE needs a function that returns void, which open is not, so the file is written
    // here.
    void expectFile(const std::string& bytes)
    {
        ASSERT_TRUE(platform::writeFileSafely(folder / "song.mid", bytes));
        user.expectFileDialog("OpenDialog_MIDI", folder / "song.mid");
    }

    QDialog& open()
    {
        expectFile(song);
        run(TAction::Fichier_Import_MIDI);
        return control<QDialog>(window, "TFMIDIImport");
    }
};

TEST_F(MidiImportWindow, QuickImportAsksBeforeReplacingAChangedScore)
{
    QDialog& import = open();
    EXPECT_EQ(import.windowTitle(), "MIDI Import - song.mid");
    run(TAction::Fichier_Import_MIDI); // there is only ever one
    score.DefinirFrette(7);

    // The first quick import is cancelled and leaves 7/1 alone; the second drops the changes and
    // goes on.
    user.expectMessage("Save the changes", "BT_Annuler").expectMessage("Save the changes", "BT_Non");
    click(import, "VT_QuickImport");
    EXPECT_EQ(notationOf(score), "7/1");
    for (const char* button : {"CQuantizeP2", "CB_OptionsTranspose", "VT_QuickImport"})
        click(import, button);
    // Bass starts on the eighth at tick 24 instead of tick 18 and still ends at tick 72, so it
    // lasts a quarter. Rests fill the 3/4 bar.
    EXPECT_EQ(notationOf(score, 2), "r:8 0/1 r r:8");
}

TEST_F(MidiImportWindow, ThePreviewPlaysTheTickedTracksUntilTheWindowCloses)
{
    QDialog& import = open();
    click(import, "BT_Play");
    sound.advance(300);
    // At 500 ms a quarter, 18 ticks of 48 are 187.5 ms, first reached at millisecond 188. Both
    // keys are still down at 300, so closing the window has to release them.
    EXPECT_EQ(sound.takeNotes(), "64@0 55@188");
    click(import, "BT_Close");
    EXPECT_EQ(sound.ringing(), 0);
}

TEST_F(MidiImportWindow, TheStepsWorkOnWhateverScoreIsCurrent)
{
    QDialog& import = open();
    load("1/1 | 2/1");
    // The later steps must use what the window has already read.
    std::filesystem::remove(folder / "song.mid");

    click(import, "BT_TimeSignatureMap");
    auto& tracks = control<QListWidget>(import, "ListePistes");
    // An item view takes mouse events on its viewport, and visualItemRect uses the viewport's
    // coordinates. The click unticks Bass, so only Lead is imported.
    QTest::mouseClick(tracks.viewport(), Qt::LeftButton, {}, tracks.visualItemRect(tracks.item(1)).center());
    click(import, "BT_Import");
    EXPECT_EQ(score.Informations.Titre, "Song");
    EXPECT_EQ(score.Pistes[1].Nom, "Lead");
    EXPECT_EQ(notationOf(score), "0/1 r:2 | r:2 r");

    // Lead was the last ticked track and the import has unticked it, so a second import finds
    // none.
    user.expectMessage("at least one track");
    click(import, "BT_Import");

    click(import, "BT_Reduce");
    EXPECT_FALSE(tracks.isVisible());
    click(import, "BT_Expand");
    EXPECT_TRUE(tracks.isVisible());
}

TEST_F(MidiImportWindow, AFileThatCannotBeImportedIsReportedAndChangesNothing)
{
    expectFile(midiFile(2, {{}}));
    user.expectMessage("format 2");
    run(TAction::Fichier_Import_MIDI);
    EXPECT_EQ(window.findChild<QDialog*>("TFMIDIImport"), nullptr);

    QDialog& import = open();
    // One byte less makes the last chunk shorter than its stated length. The open window must keep
    // the two tracks it lists.
    expectFile(song.substr(0, song.size() - 1));
    user.expectMessage("damaged");
    click(import, "BT_Ouvrir");
    EXPECT_EQ(control<QListWidget>(import, "ListePistes").count(), 2);
}
