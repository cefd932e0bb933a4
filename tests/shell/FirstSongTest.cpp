#include "shell/Editor.h"

#include <algorithm>

using enum TAction;

namespace fs = std::filesystem;

namespace {

struct FirstSong : Editor {
    /// Types frets on the current string, a bar of one whole note each: "1 2, 5" is 12 then 5.
    void frets(const QString& keys)
    {
        for (const QString& fret : keys.split(", ")) {
            run(Duree_Accord_Ronde);
            press(fret + " Right");
        }
    }

    /// The keys that a track struck on either of its channels, with their times.
    std::string struck(int track)
    {
        const cPiste& piste = score.Pistes[track];
        std::string keys;
        for (const FakeMidi::Heard& heard : sound.heard)
            if (heard.message.kind() == platform::MidiKind::NoteOn && heard.message.data2 > 0 &&
                (heard.message.channel() == piste.Canal || heard.message.channel() == piste.CanalEffets))
                keys += std::to_string(heard.message.data1) + '@' + std::to_string(heard.milliseconds) + ' ';
        return keys;
    }

    /// Some pitch bend above the rest position reached that channel.
    bool bent(int channel) const
    {
        return std::ranges::any_of(sound.heard, [=](const FakeMidi::Heard& heard) {
            return heard.message.kind() == platform::MidiKind::PitchBend && heard.message.channel() == channel &&
                   heard.message.data2 > 64;
        });
    }
};

} // namespace

TEST_F(FirstSong, ThreeTracksARepeatWithTwoEndingsMarkersABendAndATempoChangeArePlayedSavedAndReopened)
{
    // The guitar: four bars of one note each, on the first string.
    frets("0, 2, 3, 5");
    EXPECT_EQ(score.NbMesures(), 5);

    // |: bar 1 | 1. bar 2 :| 2. bar 3 | bar 4
    run(Bar_First);
    run(Mesure_RenvDeb);
    user.expect("TFMesureMarker", [](QDialog& dialog) {
        type(dialog, "NameMarker", "Verse");
        click(dialog, "BT_OK");
    });
    run(Marker_Ajouter);
    run(Bar_Next);
    user.expect("TFMesureRepet", "BT_OK");
    run(Mesure_Repet);
    run(Mesure_RenvFin);
    run(Bar_Next);
    user.expect("TFMesureRepet", "BT_OK");
    run(Mesure_Repet);
    // The second ending slows down to 60.
    user.expect("TFChgtParam", [](QDialog& dialog) {
        click(dialog, "CB_Tempo");
        type(dialog, "J_Tempo", "60");
        click(dialog, "BT_OK");
    });
    run(Edition_Inserer_MixTableChange);
    run(Bar_Next);
    user.expect("TFMesureMarker", [](QDialog& dialog) {
        type(dialog, "NameMarker", "Coda");
        click(dialog, "BT_OK");
    });
    run(Marker_Ajouter);
    user.expect("TFEffetBend", [](QDialog& dialog) {
        click(dialog, "Model_BendRelease");
        click(dialog, "BT_OK");
    });
    run(EffetNote_BendType);

    // A bass under it, and drums.
    user.expect("TFPisteInserer", "BT_OK").expect("TFPisteProprietes", [](QDialog& dialog) {
        type(dialog, "Name", "Bass");
        spin(dialog, "NbCordes", -2);
        click(dialog, "BT_OK");
    });
    run(Track_Insert);
    run(Bar_First);
    press("Down Down Down");
    frets("0, 2, 3, 5");
    user.expect("TFPisteInserer", [](QDialog& dialog) {
        click(dialog, "Percussions");
        click(dialog, "BT_OK");
    });
    user.expect("TFPisteProprietesBat", "BT_OK");
    run(Track_Insert);
    run(Bar_First);
    frets("3 6, 3 8, 3 6, 3 8");

    EXPECT_EQ(notationOf(score, 1), "0/1:1 | 2/1:1 | 3/1:1 | 5/1:1 | _:1");
    EXPECT_EQ(notationOf(score, 2), "0/4:1 | 2/4:1 | 3/4:1 | 5/4:1 | _");
    EXPECT_EQ(notationOf(score, 3), "36/1:1 | 38/1:1 | 36/1:1 | 38/1:1 | _");
    EXPECT_EQ(score.Pistes[2].Canal, 3);
    EXPECT_EQ(score.Pistes[3].Canal, CanalBatterie);
    EXPECT_EQ(brokenInvariant(score), "");

    // Played: bars 1, 2, 1 again, then the second ending at half speed, and the bent note of the last bar.
    run(Track_First);
    run(Bar_First);
    sound.heard.clear();
    run(Lecture_JouerPosEC);
    sound.advance(20000);
    EXPECT_EQ(struck(1), "64@0 66@2000 64@4000 67@6000 69@10000 ");
    EXPECT_EQ(struck(2), "28@0 30@2000 28@4000 31@6000 33@10000 ");
    EXPECT_EQ(struck(3), "36@0 38@2000 36@4000 36@6000 38@10000 ");
    EXPECT_TRUE(bent(2));
    EXPECT_FALSE(window.EnLecture());

    // Saved, and the same again when it is opened.
    const fs::path song = folder / "first song.fw3";
    const cPartition written = score;
    user.expectFileDialog("SaveDialog_FWT", song);
    press("Ctrl+S");
    ASSERT_TRUE(fs::exists(song));
    user.expect("TFPartitionProprietes", "BT_Annuler");
    run(Fichier_Nouveau);
    user.expectFileDialog("OpenDialog_FWT", song);
    run(Fichier_Ouvrir);
    EXPECT_TRUE(static_cast<const TContenuPartition&>(written) == score);
    EXPECT_EQ(score.Mesures[1].Marker.value_or(cMarker{}).Nom, "Verse");
    EXPECT_EQ(score.Mesures[4].Marker.value_or(cMarker{}).Nom, "Coda");
    EXPECT_EQ(score.Mesures[3].Repetition, 2);
}
