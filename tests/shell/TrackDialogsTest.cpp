/*
 * Tests inserting, removing and changing tracks through their dialogs. Each test loads a score,
 * queues the reactions to the dialogs in the order they will open, and runs the command; choosing
 * builds the usual reaction, one list choice followed by BT_OK. Where strings or tracks change,
 * brokenInvariant checks that the whole model still holds together.
 */
#include "shell/Editor.h"

#include <QTest>

using enum TAction;

namespace {

struct TrackDialogs : Editor {};

// These are positions in the dialogs' lists, so they have to follow any change in the order of
// those lists.
constexpr int Black = 0;
constexpr int DroppedD = 1;
constexpr int BassStandard = 21;

// The reaction runs after this function has returned, so it copies its arguments. Only the pointer
// of list is copied, which suits string literals.
std::function<void(QDialog&)> choosing(const char* list, int index)
{
    return [=](QDialog& dialog) {
        pick(dialog, list, index);
        click(dialog, "BT_OK");
    };
}

} // namespace

TEST_F(TrackDialogs, ABassAndDrumsJoinTheGuitarAndOneLeaves)
{
    load("0/6 | 2/6");
    user.expect("TFPisteInserer", "BT_OK").expect("TFPisteProprietes", [](QDialog& dialog) {
        // Escape must not close the properties of a track that is being inserted.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        ASSERT_TRUE(dialog.isVisible());
        choosing("ModeleList", BassStandard)(dialog);
    });
    run(Track_Insert);
    EXPECT_EQ(score.Pistes[2].Nom, "Track 2");
    EXPECT_EQ(score.Pistes[2].NbCordes, 4);

    user.expect("TFPisteInserer", [](QDialog& dialog) {
        click(dialog, "Percussions");
        click(dialog, "First");
        click(dialog, "BT_OK");
    });
    user.expect("TFPisteProprietesBat", "BT_OK");
    run(Track_Insert);
    // First puts the drums before the guitar, which becomes track 2, and the bass track 3.
    const cPiste& drums = score.Pistes[1];
    EXPECT_EQ(std::tuple(drums.Batterie, drums.Nom, drums.Canal, drums.NbFrettes, drums.Couleur),
              std::tuple(true, "Percussion", 10, 87, CouleurBleue));

    for (const auto& [answer, left] : {std::pair("BT_Non", 3), std::pair("BT_Oui", 2)}) {
        user.expectMessage("Delete track 1?", answer);
        run(Track_Remove);
        EXPECT_EQ(score.NbPistes(), left);
    }
    EXPECT_EQ(brokenInvariant(score), "");
}

TEST_F(TrackDialogs, AFullScoreTakesNoMoreTrack)
{
    cPartition full = scoreOf("_");
    while (full.NbPistes() < MaxPistes)
        addTrack(full, "_");
    load(full);

    // Only the message is queued: the insertion dialog must not open.
    user.expectMessage("tracks is 256");
    run(Track_Insert);
    EXPECT_FALSE(score.Modifiee());
}

TEST_F(TrackDialogs, ANewTuningAsksWhetherTheNotesKeepTheirPitch)
{
    // The sixth string drops from 40 to 38. Fret 1 sounded 41, so keeping the pitch needs fret 3;
    // otherwise the fret stays 1 and the pitch falls.
    for (const auto& [answer, music] : {std::pair("BT_Oui", "3/6"), std::pair("BT_Non", "1/6")}) {
        load("1/6");
        user.expect("TFPisteProprietes", choosing("ModeleList", DroppedD)).expectMessage("keep their pitch", answer);
        run(Track_Properties);
        EXPECT_EQ(score.Pistes[1].Accordage[6], 38);
        EXPECT_EQ(notationOf(score), music);
    }
}

TEST_F(TrackDialogs, NothingIsAskedForAColourOrForATrackWithoutNotes)
{
    load("1/6");
    user.expect("TFPisteProprietes", choosing("Couleur", Black));
    run(Track_Properties);
    EXPECT_EQ(score.Pistes[1].Couleur, 0);
    EXPECT_TRUE(score.Modifiee());

    load("r");
    score.AllerCorde(6);
    user.expect("TFPisteProprietes", choosing("ModeleList", BassStandard));
    run(Track_Properties);
    // The cursor stood on string 6, which a four-string track lacks, so it is brought back to 4.
    EXPECT_EQ(score.Curseur().NumCorde, 4);
    EXPECT_EQ(brokenInvariant(score), "");
}

TEST_F(TrackDialogs, WhatWasTriedIsSeenAndHeardButGoesWithCancel)
{
    cPartition slow = scoreOf("1/6");
    slow.Tempo = 60;
    load(slow);
    user.expect("TFPisteProprietes", [this](QDialog& dialog) {
        pick(dialog, "Couleur", Black);
        EXPECT_EQ(score.Pistes[1].Couleur, 0);
        click(dialog, "EcouterTout");
        sound.advance(1200);
        click(dialog, "BT_Annuler");
    });
    run(Track_Properties);
    sound.advance(3000);

    // At tempo 60 a quarter would last 1000 ms, yet the strings come 500 ms apart, so the score's
    // tempo does not count here. Cancelling at 1200 ms stops the next string, and the 3000 ms that
    // follow add nothing.
    EXPECT_EQ(sound.takeNotes(), "40@0 45@500 50@1000");
    EXPECT_EQ(sound.ringing(), 0);
    EXPECT_TRUE(static_cast<const TContenuPartition&>(slow) == score && !score.Modifiee());
}

TEST_F(TrackDialogs, TheStringsOfANewTrackAreNotHeardOnTheDrumChannel)
{
    load(scoreOf("36/6", TReglagesPiste::Percussions("Drums")));
    user.expect("TFPisteInserer", "BT_OK").expect("TFPisteProprietes", [this](QDialog& dialog) {
        click(dialog, "Ecouter7");
        sound.advance(100);
        ASSERT_FALSE(sound.heard.empty());
        // The only other track is on the drum channel, but the new one must sound on channel 1.
        EXPECT_EQ(sound.heard.back().message, platform::MidiMessage::make(platform::MidiKind::NoteOn, 1, 40, 127));
        click(dialog, "BT_OK");
    });
    run(Track_Insert);
}
