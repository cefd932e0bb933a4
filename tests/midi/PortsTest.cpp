/*
 * Checks how the four MIDI output ports get their device and instrument list: on a fresh start,
 * from saved settings, and from the setup dialog. A test writes lists into the program's folder or
 * fills config, calls restart() or ConfigurerPorts, and then compares what midi reports with what
 * machine has listed, opened or heard. The dialog tests give their script to user first, because
 * the call that shows the dialog returns only after it has closed.
 */
#include "midi/Engine.h"
#include "midi/dialogs/DlgMidiSetup.h"
#include "platform/Files.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>

using testing::ElementsAre;

namespace {

struct Ports : Engine {
    void install(const std::string& name, std::string_view names) const
    {
        // A failed ASSERT leaves only this helper, which is why it returns void; the test that
        // called it still runs on.
        ASSERT_TRUE(platform::writeFileSafely(config.RepertoireProg / (name + ".fwp"), names));
    }

    static void choose(const QDialog& dialog, const QString& list, const QString& item)
    {
        control<QComboBox>(dialog, list).setCurrentText(item);
    }

    User user;
};

TEST_F(Ports, AFreshStartGivesPortOneTheSynthesiserAndGeneralMidiWithoutTouchingADevice)
{
    // This one-line list sorts before "General MIDI", so an engine that simply took the first name
    // would miss the 128 instruments expected below.
    install("Another", "x");
    std::filesystem::copy(platform::toPath(QCoreApplication::applicationDirPath()) / "General MIDI.fwp",
                          config.RepertoireProg);
    restart();
    EXPECT_EQ(midi->NomPeripherique(1), "Synth");
    EXPECT_EQ(midi->NomPeripherique(2), "-None-");
    ASSERT_EQ(midi->Instruments(1).size(), 128);
    EXPECT_EQ(midi->Instruments(1)[24], "24 - Acoustic Guitar (nylon)");
    EXPECT_EQ(midi->Instruments(2).at(127), "127 - No instrument list");
    EXPECT_EQ(machine->listings, 0);
    EXPECT_TRUE(machine->opened.empty());
}

TEST_F(Ports, SavedChoicesHoldWhenTheMachineStillHasThem)
{
    install("Short", "Pian\xF6\r\nOrgan\r\n");
    // Port 1's lost device falls back to "Synth" and its lost list to "Short". Port 2 keeps both
    // saved choices, and ports 3 and 4 end up empty although port 3 named a list.
    config.MidiOut = {{"Gone", "Module", "", "Gone too"}};
    config.PatchInstr = {{"Gone", "Short", "Gone", ""}};
    restart();
    EXPECT_EQ(machine->listings, 0);
    EXPECT_THAT(midi->Ports().Valeurs, ElementsAre(TReglagesPort{"Synth", "Short"}, TReglagesPort{"Module", "Short"},
                                                   TReglagesPort{}, TReglagesPort{}));
    EXPECT_EQ(midi->Instruments(2), QStringList({"0 - Pianö", "1 - Organ"}));

    midi->ConfigurerPorts({{{{}, {"Synth", "Deleted"}}}});
    EXPECT_EQ(midi->Instruments(2).at(0), "0 - Instrument list not found");
    // A port 1 left empty on purpose stays empty after a restart, unlike the unknown name "Gone"
    // above, which was replaced.
    restart();
    EXPECT_EQ(midi->NomPeripherique(1), "-None-");
}

TEST_F(Ports, EachTrackPlaysOnItsPortAndABusyDeviceIsReported)
{
    midi->ConfigurerPorts({{{{"Synth"}, {"Keyboard"}, {"Module"}}}});
    addTrack(score, "1/1", {.Port = 2});
    addTrack(score, "2/1", {.Port = 3});
    // Port 4 has no device, so this track is silent without a notice, while the busy Module on
    // port 3 is named before "started".
    addTrack(score, "3/1", {.Port = 4});
    machine->busy = {"Module"};
    midi->Jouer();
    EXPECT_TRUE(heard({0x90, 64, 95}, "Synth") && heard({0x90, 65, 95}, "Keyboard"));
    EXPECT_EQ(listen(100), "64@0 65@0");
    EXPECT_THAT(notices, ElementsAre("no Module", "started"));

    load("0/1");
    midi->Jouer();
    EXPECT_THAT(machine->opened, ElementsAre("Synth"));
}

TEST_F(Ports, TheSetUpRefusesOneDeviceOnTwoPortsThenTakesTheChoices)
{
    install("Module", "Piano");
    user.expect("TFMIDISetup",
                [&](QDialog& dialog) {
                    // Port 1 already holds "Synth", so the first OK brings up the message and
                    // leaves the dialog open for the corrections that follow.
                    choose(dialog, "MIDIOutputDevice2", "Synth");
                    click(dialog, "BT_OK");
                    choose(dialog, "MIDIOutputDevice1", "Module");
                    choose(dialog, "MIDIOutputPatch1", "Module");
                    control<QCheckBox>(dialog, "LimiterPitch1Ton2").setChecked(true);
                    click(dialog, "BT_OK");
                })
        .expectMessage("same device");
    EXPECT_TRUE(ConfigurerPorts(nullptr, texts, *midi));
    EXPECT_THAT(config.MidiOut.Valeurs, ElementsAre("Module", "Synth", "", ""));
    EXPECT_THAT(config.LimitBend.Valeurs, ElementsAre(false, true, false, false));
    EXPECT_EQ(midi->Instruments(1), QStringList{"0 - Piano"});
    EXPECT_THAT(machine->opened, ElementsAre("Module"));
}

TEST_F(Ports, ListeningPlaysTheOpenStringsOnTheRowsDeviceAndCancelKeepsNothing)
{
    score.Pistes[1].Capo = 1;
    score.Pistes[1].Port = 4;
    user.expect("TFMIDISetup", [&](QDialog& dialog) {
        choose(dialog, "MIDIOutputDevice3", "Keyboard");
        click(dialog, "Ecouter3");
        EXPECT_TRUE(heard({0x90, 41, 127}, "Keyboard"));
        // The capo raises the open strings 40 45 50 55 59 64 by one, a string every 200 ms. The
        // track's own port is 4, yet the sound goes to the device of row 3.
        EXPECT_EQ(listen(1100), "41@0 46@200 51@400 56@600 60@800 65@1000");
        click(dialog, "BT_Annuler");
    });
    EXPECT_FALSE(ConfigurerPorts(nullptr, texts, *midi));
    EXPECT_THAT(config.MidiOut.Valeurs, ElementsAre("Synth", "", "", ""));
    EXPECT_EQ(machine->ringing(), 0);
    EXPECT_TRUE(machine->opened.empty());
}

} // namespace
