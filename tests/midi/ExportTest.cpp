// Exported files are read back by midicsv, and compared with events worked out by hand.

#include "midi/files/uExportMIDI.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "support/Scores.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Each helper exports the score again, so a change to the score or the settings shows in the next
// call. Unless a test replaces it, the score is one quarter note at pitch 60, which lasts 480
// ticks.
struct MidiExport : testing::Test {
    /// The lines of midicsv, cut into fields: track, time, kind, values.
    QList<QStringList> records() const
    {
        const QString file = folder.filePath("score.mid");
        EXPECT_TRUE(ExporterMIDI(score, config, platform::toPath(file)));
        QProcess reader;
        reader.start("midicsv", {file});
        EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
        EXPECT_EQ(reader.readAllStandardError(), "");
        QList<QStringList> lines;
        for (const QString& line : QString(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            lines << line.split(", ");
        return lines;
    }

    /// What `show` makes of each record of a score track (0 is the tempo track), joined by blanks.
    std::string listed(int track, const std::function<QString(const QStringList&)>& show) const
    {
        // midicsv numbers tracks from 1, hence the shift. `show` runs twice for each record it
        // keeps, so it must not have side effects.
        QStringList items;
        for (const QStringList& record : records())
            if (record[0].toInt() == track + 1 && !show(record).isEmpty())
                items << show(record);
        return items.join(' ').toStdString();
    }

    /// "<time>+<key>/<velocity>" and "<time>-<key>"; a star marks the effects channel.
    std::string notes(int track = 1) const
    {
        return listed(track, [](const QStringList& r) -> QString {
            if (!r[2].startsWith("Note_"))
                return {};
            // Channels count from 0 in the file, so "1" is channel 2, the effects channel of a
            // default track.
            const QString key = r[4] + (r[3] == "1" ? "*" : "");
            return r[1] + (r[2] == "Note_on_c" ? "+" + key + "/" + r[5] : "-" + key);
        });
    }

    /// "<time>:<high byte>" on the effects channel, without the centring of the set-up.
    std::string pitch() const
    {
        // A bend value has 14 bits with its centre at 8192, so its high byte is 64 at rest. The
        // set-up writes one such event at time 0, which is cut off below; min() keeps substr()
        // from throwing when there is less text than that.
        const std::string all = listed(1, [](const QStringList& r) {
            return r[2] == "Pitch_bend_c" && r[3] == "1" ? r[1] + ":" + QString::number(r[4].toInt() / 128) : "";
        });
        return all.substr(std::min(all.size(), std::string("0:64 ").size()));
    }

    // The values a controller takes, as "<time>:<value>"; the channel counts from 1, as in the
    // score.
    std::string controller(int number, int channel = 1) const
    {
        return listed(1, [&](const QStringList& r) {
            return r[2] == "Control_c" && r[3].toInt() == channel - 1 && r[4].toInt() == number ? r[1] + ":" + r[5]
                                                                                                : "";
        });
    }

    std::string everything(int track) const
    {
        return listed(track, [](const QStringList& r) { return r.mid(1).join(','); });
    }

    cAccord& beat(int number = 1, int bar = 1) { return score.Accord({1, bar, number}); }
    cEffets_Accord& beatEffects(int number = 1) { return beat(number).Effets.Assurer(); }
    cEffets_Note& noteEffects(int string, int number = 1) { return beat(number).Notes[string].Effets.Assurer(); }

    const QTemporaryDir folder;
    cConfig config;
    cPartition score = scoreOf("5/3");
};

// Both channels of the first track are 5, so its set-up is written once. Controllers 100 and 101
// must come before 6, as they select the bend range, set here to 8 semitones. Mixer levels are
// multiplied by 8 and capped, so 16 gives 127. A tempo of 90 is 60000000 / 90 = 666666
// microseconds per quarter, and 6/8 is written as 6,3 because the denominator is a power of two.
TEST_F(MidiExport, WritesTheTempoTrackThenEachTrackWithItsSetUpWhateverItsPort)
{
    score = scoreOf("0/6:1 | r | r", {.Nom = "Lead", .Port = 3, .Canal = 5, .CanalEffets = 5});
    addTrack(score, "36/1", TReglagesPiste::Percussions("Drums"));
    score.Informations.Titre = "Song";
    score.Tempo = 90;
    score.Mesures[2].Signature() = score.Mesures[3].Signature() = {6, 8};
    score.Canaux[3][5] = {30, 16, 4, 1, 2, 3, 5};

    EXPECT_EQ(records().front().join(','), "0,0,Header,1,3,480");
    EXPECT_EQ(everything(0), "0,Start_track 0,Tempo,666666 0,Title_t,\"Song\" 0,Time_signature,4,2,24,8 "
                             "1920,Time_signature,6,3,24,8 1920,End_track");
    EXPECT_EQ(everything(1),
              "0,Start_track 0,Title_t,\"Lead\" 0,Control_c,4,100,0 0,Control_c,4,101,0 0,Control_c,4,6,8 "
              "0,Pitch_bend_c,4,8192 0,Program_c,4,30 0,Control_c,4,7,127 0,Control_c,4,10,32 0,Control_c,4,93,8 "
              "0,Control_c,4,91,16 0,Control_c,4,92,24 0,Control_c,4,95,40 0,Note_on_c,4,40,95 "
              "1920,Note_off_c,4,40,80 1920,End_track");
    EXPECT_THAT(everything(2), testing::Not(HasSubstr("Program_c")));
    EXPECT_EQ(notes(2), "0+36/95 480-36");
}

// A tie holds through a rest, a dead note lasts 20 ticks, and a twelve-string adds an octave 4
// ticks late on string 3 but not on string 2. The banjo's short fifth string counts from fret 5:
// 67 + 7 - 5 = 69. A beat beyond the end of its bar is dropped, an eighth in a septuplet lasts 240
// * 4 / 7 = 137 ticks, and pitch 90 + 30 + 12 is above 127, so it is left out.
TEST_F(MidiExport, NotesFollowTuningTiesAndTheirBar)
{
    const struct {
        const char* notation;
        TReglagesPiste track;
        const char* expected;
    } cases[] = {
        {"3/1 r t/1", {.Capo = 2}, "0+69/95 1440-69"},
        {"x/5:8 7/5:8", {.Capo = 1}, "0+46/95 20-46 240+53/95 480-53"},
        {"0/2+0/3", {.DouzeCordes = true}, "0+59/95 0+55/95 4+67/76 480-59 480-55 480-67"},
        {"7/5", {.NbCordes = 5, .Accordage = {{62, 59, 55, 50, 67}}, .Banjo = true}, "0+69/95 480-69"},
        {"0/1:1 1/1 | 2/1", {}, "0+64/95 1920-64 1920+66/95 2400-66"},
        {"0/1:8(7) 0/1:8(7) 0/1:8(7)", {}, "0+64/95 137-64 137+64/95 274-64 274+64/95 411-64"},
        {"30/1 0/1", {.Accordage = {{90, 59, 55, 50, 45, 40}}, .Capo = 12}, "480+102/95 960-102"},
    };
    for (const auto& [notation, track, expected] : cases) {
        score = scoreOf(notation, track);
        EXPECT_EQ(notes(), expected) << notation;
    }
}

// Softening takes a fifth off the velocity: 95 becomes 76. The note on string 2 in between keeps
// its own 15, and the fourth beat is back at 95.
TEST_F(MidiExport, AHammerOnSoftensTheNextNoteOfItsStringOnly)
{
    score = scoreOf("0/1 0/2 2/1 2/1");
    noteEffects(1).Hammer = true;
    beat(2).Notes[2].Dynamique = TDynamique::ppp;
    EXPECT_EQ(notes(), "0+64/95 480-64 480+59/15 960-59 960+66/76 1440-66 1440+66/95 1920-66");

    // On a twelve-string, the octave string is softened once more than its softened partner.
    score = scoreOf("2/3 4/3", {.DouzeCordes = true});
    noteEffects(3).Hammer = true;
    EXPECT_EQ(notes(), "0+57/95 4+69/76 480-57 480-69 480+59/76 484+71/61 960-59 960-71");
}

// The natural harmonic at fret 7 is 19 semitones above the open string, 64 + 19 = 83, and the one
// at fret 12 sounds as fretted, 55 + 12 = 67. The one at fret 3 and the artificial one are an
// octave above the fretted note.
TEST_F(MidiExport, HarmonicsRaiseThePitch)
{
    score = scoreOf("7/1+3/2+12/3 2/1");
    beatEffects(1).HarmoniqueNaturelle = true;
    beatEffects(2).HarmoniqueArtificielle = true;
    EXPECT_EQ(notes(), "0+83/95 0+74/95 0+67/95 480-83 480-74 480-67 480+78/95 960-78");
}

// A down strum starts from string 6 and an up strum from string 1; every string is released at the
// end of the beat.
TEST_F(MidiExport, AStrumSpreadsTheAttacksAndEndsTogether)
{
    score = scoreOf("0/1+0/2+0/6 0/1+0/6");
    beatEffects(1).BrushDown = 6;
    beatEffects(2).BrushUp = 3;
    EXPECT_EQ(notes(), "0+40/95 64+59/95 128+64/95 480-40 480-59 480-64 480+64/95 490+40/95 960-64 960-40");

    // A note of its own short duration is released even when the strum reaches it too late.
    beat(1).Notes[1].Duree = TDuree::QCroche;
    // The note would be over before its attack at 128, so its release moves to the next tick; a
    // release ahead of the attack would leave the note sounding.
    EXPECT_THAT(notes(), HasSubstr("128+64/95 129-64"));
}

// The grace note takes the end of the time before its beat: 480 - 120 = 360, released at 479, one
// tick before the main note. The first beat has nothing before it, so its grace note sounds from 0
// along with the main note. The dead one lasts its usual 20 ticks.
TEST_F(MidiExport, GraceNotesComeBeforeTheBeatAndDelayNothing)
{
    score = scoreOf("5/1 5/1 5/1");
    noteEffects(1, 1).Appogiature = {3, TDynamique::p, TTransition::Aucune, 2};
    noteEffects(1, 2).Appogiature = {3, TDynamique::p, TTransition::Aucune, 3};
    noteEffects(1, 3).Appogiature = {FretteMorte, TDynamique::p, TTransition::Aucune, 1};
    EXPECT_EQ(notes(),
              "0+69/95 0+67/47 59-67 360+67/47 479-67 480-69 480+69/95 930+64/47 950-64 960-69 960+69/95 1440-69");
}

TEST_F(MidiExport, ABendIsACurveOnTheEffectsChannel)
{
    score = scoreOf("5/3:16");
    noteEffects(3).Bend = cEffet_Bend::Simple(100);
    EXPECT_EQ(notes(), "0+60*/95 120-60*");
    // An amount of 100 is a whole tone. With a range of 8 semitones, each semitone moves the high
    // byte by 64 / 8 = 8, so the curve peaks at 64 + 16 = 80.
    EXPECT_EQ(pitch(), "0:64 16:68 32:72 48:77 64:80 120:64");

    config.LimitBend[1] = true;
    // The limited range is 2 semitones, so a tone now takes the whole upper half: 64 + 64 is
    // capped at 127.
    EXPECT_EQ(controller(6, 2), "0:2");
    EXPECT_EQ(pitch(), "0:64 16:81 32:98 48:115 64:127 120:64");

    beatEffects().Vibrato = true;
    EXPECT_THAT(pitch(), EndsWith("48:115 64:127 96:122 120:64"));

    // Two tones don't fit into the limited range, so no curve is written, yet the note stays on
    // the effects channel.
    noteEffects(3).Bend = cEffet_Bend::Simple(200);
    EXPECT_EQ(pitch(), "");
    EXPECT_EQ(notes(), "0+60*/95 120-60*");
}

// A tied note is not struck again, so the first note must already start on the channel that will
// bend it. The plain note that follows returns to the normal channel.
TEST_F(MidiExport, ANoteTiedToABendOrASlideSoundsOnTheEffectsChannelThatCarriesTheCurve)
{
    score = scoreOf("5/3 t/3 5/3");
    noteEffects(3, 2).Bend = cEffet_Bend::Simple(100);
    EXPECT_EQ(notes(), "0+60*/95 960-60* 960+60/95 1440-60");
    // The curve starts with the tied note, is a tone up halfway through it, and is centred again at its end.
    EXPECT_THAT(pitch(), StartsWith("480:64 496:65 "));
    EXPECT_THAT(pitch(), EndsWith(" 704:79 720:80 960:64"));

    // The assignment replaces the whole set of effects, bend included. A slide also softens the
    // next note of its string, from 95 to 76.
    noteEffects(3, 2) = {.Glisse = true};
    EXPECT_EQ(notes(), "0+60*/95 960-60* 960+60/76 1440-60");
}

// From fret 5 to 9 the second half of the beat passes frets 6, 7 and 8, at 8 units a fret; fret 9
// is the next note's own attack. With no fret in between, the pitch moves one semitone for the
// last fifth of the beat, from 384. A slide towards another string has no curve.
TEST_F(MidiExport, ASlidePassesEachFretOnItsWay)
{
    const std::pair<const char*, const char*> cases[] = {{"5/3 9/3", "240:72 320:80 400:88 480:64"},
                                                         {"5/3 4/3", "384:56 480:64"},
                                                         {"5/3 5/3", "384:72 480:64"},
                                                         {"5/3 5/4", ""}};
    for (const auto& [notation, expected] : cases) {
        score = scoreOf(notation);
        noteEffects(3).Glisse = true;
        EXPECT_EQ(pitch(), expected) << notation;
    }
}

TEST_F(MidiExport, VibratoTremoloBarAndDive)
{
    // Each assignment clears the effects set before it, so the three curves are tested one at a
    // time. All of them end at 64 on tick 480, or the next note on this channel would be out of
    // tune.
    beatEffects() = {.Vibrato = true};
    EXPECT_EQ(pitch(), "80:64 160:67 240:64 320:67 400:64 480:67 480:64");
    beatEffects() = {.TremoloBar = true};
    EXPECT_EQ(pitch(), "100:58 200:70 300:58 400:70 480:64");
    beatEffects() = {.CoupVB = 100};
    EXPECT_EQ(pitch(), "30:60 60:56 90:52 120:48 150:48 180:50 210:52 240:54 270:56 300:58 330:60 420:62 480:64");
    EXPECT_EQ(notes(), "0+60*/95 480-60*");

    config.ExportEffects = false;
    EXPECT_EQ(pitch(), "");
    EXPECT_EQ(notes(), "0+60/95 480-60");
}

TEST_F(MidiExport, TripletFeelSwingsPairsOfEighths)
{
    // Two paired eighths share their 480 ticks as 320 + 160. The third eighth is followed by
    // sixteenths, so it keeps its 240.
    score = scoreOf("0/1:8 1/1:8 2/1:8 3/1:16 4/1:16");
    score.Informations.TripletFeel = true;
    EXPECT_EQ(notes(), "0+64/95 320-64 320+65/95 480-65 480+66/95 720-66 720+67/95 840-67 840+68/95 960-68");

    // The curve of the shortened eighth still ends in tune.
    beatEffects(2).Vibrato = true;
    EXPECT_EQ(pitch(), "400:64 480:67 480:64");
    noteEffects(1, 2).Bend = cEffet_Bend{TTypeBend::Bend, 200, {{0, 0}, {FinDuBend, 200}}};
    EXPECT_THAT(pitch(), EndsWith(" 480:64"));
}

TEST_F(MidiExport, MixChangesAndFadeInBecomeRamps)
{
    score = scoreOf("r r:2 0/1");
    cTableMixEvent& change = beat(2).TableMix.Assurer();
    change.Instrument = 30;
    change.Volume = 8;
    change.Transition(TReglageMix::Volume) = 1;
    change.Pan = 16;
    beatEffects(3).FadeIn = true;

    // Both channels get the same ramps, as a track's notes can sound on either. The volume goes
    // from 13 to 8 in five steps during the quarter after the change, 104 to 64 in the file, and
    // the fade-in climbs back to 64 in four. Pan has no transition and jumps at once.
    for (const int channel : {1, 2}) {
        EXPECT_EQ(controller(7, channel), "0:104 480:96 600:88 720:80 840:72 960:64 1440:16 1560:32 1680:48 1800:64");
        EXPECT_EQ(controller(10, channel), "0:64 480:127");
    }
    EXPECT_THAT(everything(1), HasSubstr("480,Program_c,0,30 480,Program_c,1,30"));
}

// A tempo of 1 needs 60000000 microseconds, more than the 24 bits of the event hold, hence
// 16777215. The transition from 60 to 100 passes 70, 80 and 90 at intervals of 120 ticks. On its
// second pass bar 2 starts at 100 already, so the ramp stays flat at 600000.
TEST_F(MidiExport, TempoChangesAndRepeatsFollowThePlayedOrder)
{
    score = scoreOf("0/1:1 | 1/1:1");
    score.Mesures[2].RenvoiDebut = true;
    score.Mesures[2].RenvoiFin = 1;
    score.Tempo = 1;
    beat(1, 1).TableMix.Assurer().Tempo = 60;
    beat(1, 2).TableMix.Assurer().Tempo = 100;
    beat(1, 2).TableMix->TransitionTempo() = 1;
    const auto tempos = [&] {
        return listed(0, [](const QStringList& r) { return r[2] == "Tempo" ? r[1] + ":" + r[3] : ""; });
    };

    EXPECT_THAT(tempos(),
                StartsWith("0:16777215 0:1000000 2040:857142 2160:750000 2280:666666 2400:600000 3960:600000"));
    EXPECT_EQ(notes(), "0+64/95 1920-64 1920+65/95 3840-65 3840+65/95 5760-65");
    // Without repeats the bars follow their written order, so bar 2 is heard once.
    config.ExportRepeats = false;
    EXPECT_EQ(notes(), "0+64/95 1920-64 1920+65/95 3840-65");
}

// A silenced track loses its attacks but keeps its releases, whether it is muted itself or another
// track is solo.
TEST_F(MidiExport, MuteAndSoloLeaveOnlyTheReleases)
{
    addTrack(score, "0/1", {.Canal = 3, .CanalEffets = 4});
    score.Pistes[2].Solo = true;
    EXPECT_EQ(notes(1), "480-60");
    EXPECT_EQ(notes(2), "0+64/95 480-64");
    score.Pistes[2].Solo = false;
    score.Pistes[2].Mute = true;
    EXPECT_EQ(notes(1), "0+60/95 480-60");
    EXPECT_EQ(notes(2), "480-64");
}

} // namespace
