/*
 * Plays scores on a simulated machine and checks which MIDI messages come out, when, and where the
 * cursor stands. `advance` moves the clock, and `listen` moves it too, then returns the notes sent
 * since the previous `listen` as pitch@milliseconds. Times count from the start of the test, not
 * from the last start of playback. At tempo 120 a quarter lasts 500 ms and a 4/4 bar 2000 ms.
 * `ringing` and `timersRunning` show whether something is left over after the sound should have
 * ended.
 */
#include "midi/Engine.h"

#include <random>

using testing::ElementsAre;

namespace {

// Adds the cursor position as bar.beat, so a series of positions can be compared as one string.
struct Playback : Engine {
    std::string cursor() const
    {
        return std::to_string(score.Curseur().NumMesure) + "." + std::to_string(score.Curseur().NumAccord);
    }
};

TEST_F(Playback, PlaysFromTheCursorToTheEndAndTheCursorFollows)
{
    load("0/1:2 1/1 2/1 | 3/1:2 4/1:2");
    // Bar 2 is repeated once, so its two halves are heard twice, from 1000 to 5000 ms.
    score.Mesures[2].RenvoiDebut = true;
    score.Mesures[2].RenvoiFin = 1;
    score.RestaurerCurseur({1, 1, 2, 4});
    midi->Jouer();
    EXPECT_TRUE(heard({0xC1, 24}));

    std::string path = cursor();
    for (int step = 0; step < 9; ++step) {
        // The extra 5 ms on the first step puts the samples just after the beats, at 505, 1005 and
        // so on, and not on the edge where the cursor moves.
        machine->advance(step == 0 ? 505 : 500);
        path += " " + cursor();
    }
    EXPECT_EQ(path, "1.2 1.3 2.1 2.1 2.2 2.2 2.1 2.1 2.2 2.2");
    EXPECT_EQ(listen(520), "65@0 66@500 67@1000 68@2000 67@3000 68@4000");
    EXPECT_THAT(notices, ElementsAre("started", "stopped"));
    // Following the music changes bar and beat, while the chosen string stays as it was.
    EXPECT_EQ(score.Curseur().NumCorde, 4);
    EXPECT_FALSE(machine->timersRunning());
}

TEST_F(Playback, AGraceNoteOnTheFirstBeatLeadsIn)
{
    load("5/1 7/1");
    score.Accord({}).Notes[1].Effets.Assurer().Appogiature = {3, TDynamique::p, TTransition::Aucune, 3};
    midi->Jouer();
    // No time exists before the first beat, so the grace note sounds at 0 and the rest shifts by
    // 125 ms: 71 comes at 125 + 500.
    EXPECT_EQ(listen(1000), "67@0 69@125 71@625");
}

TEST_F(Playback, TheCountDownClicksForOneBarWhileTheCursorWaits)
{
    load("0/1 1/1 | 2/1");
    score.Mesures[1].Signature() = {2, 4};
    score.RestaurerCurseur({1, 1, 2});
    midi->ChangerDecompte(true);
    config.MetronomeVolume = 8;
    midi->Jouer();
    machine->advance(900);
    EXPECT_EQ(cursor(), "1.2");
    // Two velocities are expected for the same click, 64 and 45, so the beats of the bar are not
    // equally loud.
    EXPECT_TRUE(heard({0x99, 37, 64}) && heard({0x99, 37, 45}));
    // The bar at the cursor is 2/4, hence two clicks and then the music from its second beat at
    // 1000.
    EXPECT_EQ(listen(700), "37@0 37@500 65@1000 66@1500");
    midi->ChangerMetronome(true);
    // The metronome is switched on at 1600 ms. Its first click is expected at 2500, with none at
    // 2000.
    EXPECT_EQ(listen(3000), "37@2500 37@3000");
}

TEST_F(Playback, TempoChangesFallOnTheirBeatAndTheLoopRestoresTheScoresTempo)
{
    load("0/1:2 1/1 2/1");
    score.Accord({1, 1, 2}).TableMix.Assurer().Tempo = 60;
    midi->Boucle = true;
    midi->Jouer();
    // The half lasts 1000 ms at tempo 120, then the quarters last 1000 ms at tempo 60. 65 comes
    // 1000 ms after the loop turns, which shows the return to 120.
    EXPECT_EQ(listen(4500), "64@0 65@1000 66@2000 64@3000 65@4000");
    midi->ChangerVitesse(2);
    midi->Boucle = false;
    // At 4500 the quarter begun at 4000 has 500 ms left. Double speed makes that 250, so 66 comes
    // at 4750.
    EXPECT_EQ(listen(3000), "66@4750");
    // The speed factor doesn't appear in the announced tempos, and the score's own tempo is
    // announced again before the stop.
    EXPECT_THAT(notices, ElementsAre("started", "tempo 60", "tempo 120", "tempo 60", "tempo 120", "stopped"));
}

TEST_F(Playback, StaysInTimeAtTheFastestTempoAndAfterAStall)
{
    load("0/1:1 | 1/1:1 | 2/1:1 | 3/1:1 | 4/1:1 | 5/1:1");
    score.Tempo = 600;
    midi->ChangerVitesse(2);
    midi->Jouer();
    machine->stall(650);
    // A bar at tempo 600 and double speed lasts 200 ms. 67 is due at 600 but goes out at 651,
    // after the stall. 68 still comes at 800, so the delay is not passed on to later notes.
    EXPECT_EQ(listen(100), "64@0 65@200 66@400 67@651");
    EXPECT_EQ(listen(1000), "68@800 69@1000");
}

TEST_F(Playback, TheCurrentBarPlaysAloneAndTheCursorComesBack)
{
    load("0/1:1 | 1/1 2/1 _ | 3/1");
    score.RestaurerCurseur({1, 2, 3});
    midi->Boucle = true;
    midi->JouerMesureEC();
    // The cursor is on beat 3, yet the bar plays from its first beat. Its pass takes the full 2000
    // ms although the second note comes at 500.
    EXPECT_EQ(listen(2600), "65@0 66@500 65@2000 66@2500");
    midi->Boucle = false;
    // Clearing the loop lets the pass begun at 2000 run out without starting another.
    EXPECT_EQ(listen(3000), "");
    EXPECT_EQ(cursor(), "2.2");
    EXPECT_FALSE(midi->EnLecture() || score.LectureMesure);
}

TEST_F(Playback, FromAMarkerTheLoopTurnsAtTheNextMarkerOrAtTheEnd)
{
    load("0/1:1 | 1/1:1 | 2/1:1 | 3/1:1");
    score.AjouterMarker(2, {});
    score.AjouterMarker(4, {});
    midi->JouerDepuisMarker(1);
    // Without the loop the second marker is passed and playback goes on to the end of the score.
    EXPECT_EQ(listen(10'000), "65@0 66@2000 67@4000");
    midi->Boucle = true;
    midi->JouerDepuisMarker(1);
    // With the loop, bar 4 holds the next marker and is not reached: after bars 2 and 3, 65
    // returns at 14000.
    EXPECT_EQ(listen(5000), "65@10000 66@12000 65@14000");
    midi->JouerDepuisMarker(2);
    EXPECT_EQ(listen(3000), "67@15000 67@17000");
}

TEST_F(Playback, TheSpeedTrainerStepsAtEachPassUpToTheLastBar)
{
    load("0/1:1 | 1/1:1");
    score.Accord({1, 2}).TableMix.Assurer().Tempo = 200;
    midi->JouerSpeedTrainer({{2, 2}, 60, 100, 20});
    // A bar lasts 240,000 / tempo ms: 4000 at 60, 3000 at 80 and 2400 at 100, where the steps
    // stop. The tempo of 200 written in bar 2 has no effect here.
    EXPECT_EQ(listen(12'000), "65@0 65@4000 65@7000 65@9400 65@11800");
    EXPECT_THAT(notices, ElementsAre("started", "tempo 80", "tempo 100"));

    midi->JouerSpeedTrainer({{1, 1}, 120, 60, 40});
    EXPECT_EQ(listen(2500), "64@12000 64@14000");
    midi->Suspendre();
    midi->Reprendre();
    // Resuming at 14500 starts the bar again at tempo 80, so the next pass is at 17500. A full
    // step of 40 would then give 40, but the trainer holds at its end value of 60, and that pass
    // lasts until 21500.
    EXPECT_EQ(listen(7100), "64@14500 64@17500 64@21500");

    midi->Arreter();
    // The trainer's settings outlive a stop, and an ordinary start clears them.
    EXPECT_EQ(midi->SpeedTrainer()->Pas, 40);
    midi->Jouer();
    EXPECT_FALSE(midi->SpeedTrainer());
}

TEST_F(Playback, MuteAndSoloSilenceNotesButNotTheChannelsChanges)
{
    load("0/1:2 1/1:2 | 2/1:2");
    addTrack(score, "0/6:2 1/6:2 | 2/6:2", {.Canal = 3, .CanalEffets = 4});
    score.Accord({1, 1, 2}).TableMix.Assurer().Instrument = 30;
    midi->Jouer();
    EXPECT_EQ(listen(200), "64@0 40@0");
    score.Pistes[2].Solo = true;
    midi->AppliquerSolo();
    machine->advance(1000);
    // Soloing track 2 sends all notes off (controller 123) on both channels of track 1. The
    // program change on its second beat still goes out, so the channel has the right instrument
    // when it is heard again.
    EXPECT_TRUE(heard({0xB0, 123, 0}) && heard({0xB1, 123, 0}) && heard({0xC0, 30}));
    EXPECT_FALSE(heard({0xB2, 123, 0}));
    score.Pistes[2].Solo = false;
    score.Pistes[2].Mute = true;
    // 41 was played while track 2 was soloed, and 65 was silenced then. At 2000 the roles are
    // reversed and only 66 sounds.
    EXPECT_EQ(listen(1000), "41@1000 66@2000");
}

TEST_F(Playback, ANoteAlreadyOnItsWayDoesNotHangWhenItsTrackIsMuted)
{
    load("r 0/1:2");
    midi->Jouer();
    machine->advance(300);
    score.Pistes[1].Mute = true;
    midi->AppliquerSolo();
    // The mute comes at 300, but the note due at 500 still sounds. Its release must follow too, or
    // it would ring on.
    EXPECT_EQ(listen(1400), "64@500");
    EXPECT_EQ(machine->ringing(), 0);
}

TEST_F(Playback, AnAbsurdTempoIsPlayedAtTheFastestThereIs)
{
    score.Tempo = 60'000'000;
    score.Accord({}).TableMix.Assurer().Tempo = 50'000'000;
    midi->Boucle = true;
    midi->Jouer();
    // The score's tempo and the change on its first beat are both far out of range. Taken
    // literally, a pass would last microseconds, not 120 ms.
    EXPECT_EQ(listen(300), "64@0 64@120 64@240");
}

TEST_F(Playback, AFadeInEndsAtTheVolumeSetInTheMixerMeanwhile)
{
    load("0/1:1 | 0/1");
    score.Accord({1, 2}).Effets.Assurer().FadeIn = true;
    midi->Jouer();
    midi->EnvoyerReglage(score.Pistes[1], TReglageMix::Volume, 4);
    EXPECT_TRUE(heard({0xB0, 7, 32}) && heard({0xB1, 7, 32}));
    // The fade starts with bar 2 at 2000 and its quarter lasts until 2500. Stopping at 2450 keeps
    // the release from becoming the last message.
    machine->advance(2450);
    EXPECT_EQ(machine->heard.back().message, (platform::MidiMessage{0xB1, 7, 32}));
}

TEST_F(Playback, FollowsTheCursorToAnotherTrack)
{
    load("0/1:2 1/1:2");
    addTrack(score, "0/6 1/6 2/6 3/6");
    midi->Jouer();
    machine->advance(1100);
    score.AllerPiste(2);
    // At 1100 ms track 1 is on its second half, but track 2 is already on its third quarter, so
    // the beat is found by time and not by number.
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{2, 1, 3}));
    machine->advance(420);
    EXPECT_EQ(score.Curseur(), (TPositionCurseur{2, 1, 4}));
}

TEST_F(Playback, TheBrowserMovesOnAfterItsBarsButNotAfterAStop)
{
    load("0/1:1 | 1/1:1 | 2/1:1");
    int files = 0;
    midi->FichierSuivant = [&] { ++files; };
    midi->SautNavigateur = 2;
    midi->Jouer();
    // Two bars end at 4000 ms, so the clock is stopped just before and just after that moment.
    machine->advance(3990);
    EXPECT_EQ(files, 0);
    machine->advance(30);
    EXPECT_EQ(files, 1);
    midi->Jouer();
    midi->Arreter();
    EXPECT_EQ(files, 1);
    EXPECT_EQ(machine->ringing(), 0);
}

// Random edits hit playback at random moments, from each of the four ways to start it. A bar lasts
// 400 ms at tempo 600 and a step up to 599, so edits fall inside bars as well as across them. The
// seed is fixed, and a failure stops at its round.
TEST_F(Playback, SurvivesAnyEditOfTheScore)
{
    const std::function<void()> edits[] = {
        [&] { score.SupprimerAccord(); },
        [&] { score.InsererMesure(); },
        [&] {
            score.CouperMesures({1, score.NbMesures()});
        },
        [&] {
            score.CouperMesures({score.NbMesures(), score.NbMesures()});
        },
        [&] {
            score.ChangerSignature({1, 16}, true);
        },
        [&] { score.SupprimerPisteCourante(); },
        [&] { score.AjouterPiste({.NbCordes = 4}, TPlacePiste::Premiere); },
        [&] { score.ProprietesPiste(1, {.NbCordes = 4, .Port = 2}); },
        [&] { score.Deplacer(TCible::Piste, TSens::Suivant); },
        [&] { score.Remplacer(scoreOf("0/1")); },
        [&] { midi->Suspendre(); },
        [&] { midi->Reprendre(); },
    };
    const std::function<void()> starts[] = {[&] { midi->Jouer(); }, [&] { midi->JouerMesureEC(); },
                                            [&] { midi->JouerDepuisMarker(1); },
                                            [&] {
                                                midi->JouerSpeedTrainer({{2, 3}, 200, 300, 50});
                                            }};
    std::mt19937 random(4);
    midi->Boucle = true;
    for (int round = 0; round < 150; ++round) {
        load("0/1 1/6 2/1 3/1 | 0/6:2 t/6:2 | 5/3:1");
        addTrack(score, "0/6:1");
        score.Tempo = 600;
        // `JouerDepuisMarker(1)` needs a marker to start from, so one is set again after each
        // load.
        score.AjouterMarker(3, {});
        score.RestaurerCurseur({1, 2, 2, 6});
        starts[random() % std::size(starts)]();
        for (int step = 0; step < 4; ++step) {
            machine->advance(static_cast<int>(random() % 600));
            edits[random() % std::size(edits)]();
        }
        machine->advance(600);
        midi->Arreter();
        ASSERT_EQ(brokenInvariant(score), "");
        ASSERT_EQ(machine->ringing(), 0);
    }
}

struct ShortSounds : Engine {};

TEST_F(ShortSounds, TheEnteredBeatSoundsWithItsOwnTracksTuningAndChannel)
{
    addTrack(score, "3/4", {.NbCordes = 4, .Accordage = {{43, 38, 33, 28}}, .Canal = 3, .CanalEffets = 4});
    score.AllerPiste(2);
    midi->JouerAccord();
    EXPECT_TRUE(heard({0xC2, 24}) && heard({0x92, 31, 95}));
    // Fret 3 on the fourth string gives 28 + 3 = 31, which holds only with this track's own
    // tuning.
    EXPECT_EQ(listen(1000), "31@0");
    EXPECT_FALSE(machine->timersRunning());
    EXPECT_TRUE(notices.empty());

    config.JouerPendantSaisie = false;
    midi->JouerAccord();
    EXPECT_EQ(listen(1000), "");
}

TEST_F(ShortSounds, TheEndOfOneSoundDoesNotStopTheNext)
{
    load("0/1:8 1/1:1");
    midi->JouerAccord();
    // The eighth ends at 250 ms, but the stall holds the machine until 300, so the end of the
    // first sound is still pending when the second starts. The whole note lasts until 2300, and at
    // 2200 it must still ring.
    machine->stall(300);
    score.RestaurerCurseur({1, 1, 2});
    midi->JouerAccord();
    machine->advance(1900);
    EXPECT_EQ(machine->ringing(), 1);
}

TEST_F(ShortSounds, TrialsLeaveTheScoreAsItWas)
{
    load("0/1+2/3 t/3");
    score.AllerCorde(3);
    // Copies only the content part of the score, which is why the final comparison casts to the
    // same base type.
    const TContenuPartition before = score;

    cAccord strummed = score.AccordEnCours();
    strummed.Effets.Assurer().BrushDown = 6;
    midi->JouerAccord(strummed);
    // The strum spreads the chord from the lower pitch to the higher, 67 ms apart.
    EXPECT_EQ(listen(2000), "57@0 64@67");

    config.JouerPendantSaisie = config.PlayEffects = false;
    // The bend is heard although sounds during entry and effects are both switched off.
    midi->JouerBend(cEffet_Bend::Simple(100));
    machine->advance(900);
    EXPECT_TRUE(heard({0xE1, 0, 80}));
    EXPECT_EQ(machine->ringing(), 1);
    EXPECT_EQ(listen(100), "57@2000");

    midi->JouerNotes(score.Pistes[1], {40, 200, 50}, 300);
    // 200 is no MIDI pitch and stays silent, but it keeps its place: 50 comes 400 ms after 40, not
    // 200.
    EXPECT_EQ(listen(2000), "40@3000 50@3400");
    EXPECT_EQ(static_cast<const TContenuPartition&>(score), before);
}

TEST_F(ShortSounds, TheImportPreviewPlaysAtTheFilesTempoOnPortOne)
{
    score.Pistes[1].Port = 2;
    midi->ChangerVitesse(2);
    // The events are given out of order and must be played by time. 480 ticks are one quarter,
    // 1000 ms at tempo 60, so the doubled speed doesn't apply to the preview.
    midi->JouerApercuImport({{480, {0x95, 62, 90}}, {0, {0x95, 60, 90}}}, 60);
    EXPECT_TRUE(heard({0xBF, 91, 0}));
    EXPECT_EQ(listen(2000), "60@0 62@1000");
    // The events contain no releases, so the preview has to end its notes itself.
    EXPECT_EQ(machine->ringing(), 0);
}

} // namespace
