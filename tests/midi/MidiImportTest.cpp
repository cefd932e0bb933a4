/*
 * Builds small MIDI files byte by byte, imports them and compares the resulting score with a short
 * text notation. `imported` puts the events behind an empty first track, `quickImport` parses them
 * through `opened`, selects the listed entries and checks that the score is sound, and
 * `notationOf` turns it into text. There 0/1 is the open first string, t a tie, r a rest, and a
 * missing length means a quarter. Other tests read fields of the score directly, merge into an
 * existing score, overrun its limits, or send music out through export or saving and back.
 */
#include "midi/files/uExportMIDI.h"
#include "midi/files/uImportMIDI.h"
#include "platform/Files.h"
#include "score/edit/uTools.h"
#include "score/files/uFichierPartition.h"
#include "settings/uConfig.h"
#include "support/MidiFiles.h"
#include "support/Scores.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

// The files written here have 48 ticks to a quarter note.

namespace {

// Pitch 64 starts at tick 0 and is released 48 ticks later. The second event relies on running
// status, and a note-on with velocity 0 counts as a release.
const Bytes OneNote{0, 0x90, 64, 95, 48, 64, 0};

cImportMIDI opened(const std::string& bytes)
{
    platform::MidiFileContents file = platform::parseMidiFile(bytes);
    // Without this a badly built test file would go on as an import with nothing in it, and the
    // failure would show up far from its cause.
    if (file.tracks.empty())
        throw std::runtime_error("not a MIDI file");
    return {std::move(file), "File name", "Track"};
}

// Selects the entries by number, counted from 1, so three entries give 1, 2, 3. The score must be
// well formed even when `expected` is `TImporte::Debut`, that is, when the import stops early.
cPartition quickImport(const std::string& bytes, TOptionsImport options = {}, TImporte expected = TImporte::Tout)
{
    cImportMIDI file = opened(bytes);
    std::vector<int> all(static_cast<std::size_t>(file.Entrees().Nombre()));
    std::iota(all.begin(), all.end(), 1);
    cPartition score;
    // ASSERT macros need a function returning void, so these are EXPECT checks and the score is
    // returned even after one fails.
    EXPECT_EQ(file.ImportRapide(score, {}, all, options), expected);
    EXPECT_EQ(brokenInvariant(score), "");
    EXPECT_EQ(PremiereMesureFausse(score), std::nullopt);
    return score;
}

std::string imported(const Bytes& events, TOptionsImport options = {})
{
    return notationOf(quickImport(midiFile(1, {{}, events}), options));
}

// The semicolon after each name keeps an empty name visible: "A;;" is A followed by an unnamed
// entry.
std::string namesOf(const auto& things)
{
    std::string names;
    for (const auto& thing : things)
        names += thing.Nom + ";";
    return names;
}

// Lists the struck notes of track 1 with their start times. Tied notes are skipped but their beats
// still move the time on, so a note split by a bar line gives the same list as an unsplit one.
std::vector<std::pair<double, int>> timedPitches(const cPartition& score)
{
    std::vector<std::pair<double, int>> pitches;
    double time = 0;
    for (const cMesurePiste& cell : score.Pistes[1].Cellules) {
        for (const cAccord& beat : cell.Accords) {
            for (int string = 1; string <= beat.Notes.Nombre(); ++string)
                if (beat.Notes[string].EstAttaquee())
                    pitches.emplace_back(time, score.Pistes[1].Hauteur(string, beat.Notes[string].Frette));
            time += beat.Longueur();
        }
    }
    return pitches;
}

} // namespace

TEST(MidiImport, ListsChannelsByTheirFirstNoteAndTheFirstTrackOnlyWithNotes)
{
    // The program change on channel 1 comes first, but the order follows the notes, and channel 10
    // has the earlier one.
    EXPECT_EQ(namesOf(opened(midiFile(0, {{0, 0xC0, 1, 0, 0x99, 36, 90, 0, 0x90, 60, 90}})).Entrees()),
              "Track 10;Track 1;");
    // "Song" has no notes and is first, so it is dropped, while the equally silent "A" stays.
    EXPECT_EQ(namesOf(opened(midiFile(1, {namedTrack("Song", {}), namedTrack("A", {}), OneNote})).Entrees()), "A;;");
    EXPECT_EQ(namesOf(opened(midiFile(1, {namedTrack("Song", OneNote), namedTrack("A", {})})).Entrees()), "Song;A;");
}

TEST(MidiImport, WritesNotesWithRestsAndTiesOnTheGrid)
{
    // Ticks become lengths by way of 48 to the quarter: 24 is an eighth and 60 a quarter tied to a
    // sixteenth. The two-byte delta 0x81 0x10 is 1 * 128 + 16 = 144 ticks, three quarters.
    const std::pair<Bytes, std::string_view> cases[] = {
        {{48, 0x90, 64, 95, 24, 0x80, 64, 0, 24, 0x90, 65, 95, 48, 65, 0}, "r 0/1:8 r:8 1/1 r"},
        // Over the bar line, and for five sixteenths.
        {{0x81, 0x10, 0x90, 64, 95, 96, 64, 0}, "r:2. 0/1 | t/1 r:2 r"},
        {{0, 0x90, 64, 95, 60, 64, 0}, "0/1 t/1:16 r:2 r:8 r:16"},
        // A strum and a late note come to the grid.
        {{1, 0x90, 40, 95, 1, 45, 95, 46, 40, 0, 0, 45, 0, 1, 64, 95, 47, 64, 0}, "0/5+0/6 0/1 r:2"},
        // The same pitch twice, and a key struck again just before its release.
        {{0, 0x90, 64, 95, 0, 64, 95, 96, 64, 0}, "0/1+5/2:2 r:2"},
        {{0, 0x90, 64, 95, 48, 64, 95, 0, 64, 0, 96, 64, 0}, "0/1 0/1:2 r"},
        // A stray release does not revive a note.
        {{0, 0x90, 64, 95, 48, 64, 0, 96, 64, 0}, "0/1 r:2 r"},
        // Too low for a guitar.
        {{0, 0x90, 30, 95, 48, 30, 0, 0, 64, 95, 48, 64, 0}, "r 0/1 r:2"},
    };
    for (const auto& [events, notation] : cases)
        EXPECT_EQ(imported(events), notation);

    // On a grid of eighths the start at tick 18 moves to 24, the nearer of 0 and 24, and the end
    // stays at 48. The last option lowers the pitch by an octave, so 76 becomes 64, the open first
    // string.
    EXPECT_EQ(imported({18, 0x90, 76, 95, 30, 76, 0}, {TDuree::Croche, TDuree::Croche, true}), "r:8 0/1:8 r:2 r");
}

// Both notes start together, but pitch 64 ends at tick 24 and pitch 40 at tick 96. The beat takes
// the longer length, a half, and the shorter note keeps its eighth. Velocities 127 and 3 land at
// the two ends of the dynamics.
TEST(MidiImport, GivesNotesTheirOwnLengthAndDynamic)
{
    const cPartition score = quickImport(midiFile(0, {{0, 0x90, 40, 3, 0, 64, 127, 24, 64, 0, 72, 40, 0}}));
    const cAccord& beat = score.Accord({});
    EXPECT_EQ(beat.Duree, TDuree::Blanche);
    EXPECT_EQ(beat.Notes[1].Duree, TDuree::Croche);
    EXPECT_EQ(beat.Notes[1].Dynamique, TDynamique::fff);
    EXPECT_EQ(beat.Notes[6].Dynamique, TDynamique::ppp);
}

TEST(MidiImport, TakesTheFirstMixValuesForTheChannelAndLaterOnesAsChanges)
{
    // Program 30 wins over 31 although both are at tick 0. Volume 127 becomes 16 on the score's
    // scale and 40 becomes 5.
    const cPartition score = quickImport(midiFile(
        0, {{0, 0xC3, 30, 0, 31, 0, 0xB3, 7, 127, 0, 0x93, 64, 95, 24, 0xB3, 7, 40, 24, 0x93, 65, 95, 0, 0xC3, 5}}));
    EXPECT_EQ(score.CanalDe(score.Pistes[1]), (TCanalMidi{.Instrument = 30, .Volume = 16, .Pan = 8}));
    EXPECT_FALSE(score.Accord({}).TableMix);
    cTableMixEvent change;
    change.Instrument = 5;
    change.Volume = 5;
    // The volume change at tick 24 falls inside the first beat and is carried to the second, at
    // tick 48. The program change there comes after the note-on in the file, yet belongs to the
    // same beat.
    EXPECT_EQ(score.Accord({.NumAccord = 2}).TableMix.OuVide(), change);
}

TEST(MidiImport, BringsTitleTemposAndSignaturesAndSkipsSenselessOnes)
{
    // clang-format off
    const Bytes header{
        0, 0xFF, 0x51, 3, 0, 0, 0,          0, 0xFF, 0x51, 3, 0x09, 0x27, 0xC0, // none, then 100
        0, 0xFF, 0x58, 2, 2, 2,             0, 0xFF, 0x58, 2, 0, 2,             // 2/4, then none
        96, 0xFF, 0x58, 2, 6, 3,            0, 0xFF, 0x58, 2, 4, 200,           // 6/8, then none
        0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40,                                     // 60, after the first track has ended
    };
    // clang-format on
    const cPartition score = quickImport(midiFile(1, {header, OneNote, {0x82, 0, 0x90, 64, 95}}));
    EXPECT_EQ(score.Informations.Titre, "File name");
    EXPECT_EQ(score.Tempo, 100);
    // The 2/4 bar ends at tick 96, and bars of 6/8 last 144 ticks, so the third bar starts at 240.
    // The other track's note at tick 256 (0x82 0) is what makes this track three bars long.
    EXPECT_EQ(notationOf(score), "0/1 r | r:2 r | r:2 r");
    // The tempo at tick 96 falls on the first beat of bar 2, where this track has only rests.
    EXPECT_EQ(score.Accord({.NumMesure = 2}).TableMix.OuVide().Tempo, 60);
    EXPECT_TRUE(score.ChangementsNonEnregistres());
}

// The tempo is 60,000,000 divided by the microseconds per quarter. Plain truncation would turn
// 89.99995 into 89, hence the pair of values around 90.
TEST(MidiImport, ATempoReadsAsTheNearestWholeTempoWhetherItsWriterRoundedOrCut)
{
    const std::pair<Bytes, int> tempos[] = {
        {{0x0A, 0x2C, 0x2B}, 90}, // 666,667 microseconds a quarter: 89.99995
        {{0x0A, 0x2C, 0x2A}, 90}, // 666,666: 90.00009
        {{0x07, 0xA1, 0x20}, 120},
        {{0x03, 0x3E, 0x15}, 282}, // 212,501: 282.35
    };
    for (const auto& [microseconds, tempo] : tempos) {
        Bytes header{0, 0xFF, 0x51, 3};
        header.insert(header.end(), microseconds.begin(), microseconds.end());
        EXPECT_EQ(quickImport(midiFile(1, {header, OneNote})).Tempo, tempo) << tempo;
    }
}

TEST(MidiImport, ChoosesEachTracksInstrumentByItsNameAndLeavesOutSilentOnes)
{
    const Bytes snare{0, 0x99, 38, 95, 48, 38, 0};
    const cPartition score = quickImport(midiFile(1, {{},
                                                      namedTrack("Batterie", snare),
                                                      namedTrack("Lyrics", {}),
                                                      namedTrack("Bass Drum", OneNote),
                                                      namedTrack("my banjo", OneNote),
                                                      namedTrack("Lead", OneNote)}),
                                         {.OctaveBasse = true, .DeuxCanaux = true});

    // "Lyrics" has no notes and gets no track, so the numbering of the expected rows has no gap
    // for it.
    EXPECT_EQ(namesOf(score.Pistes), "Batterie;Bass Drum;my banjo;Lead;");
    const std::tuple<int, int, int, std::string_view> expected[] = {
        {6, 10, 10, "38/1 r:2 r"}, {4, 1, 2, "9/1 r:2 r"}, {5, 3, 4, "2/4 r:2 r"}, {6, 5, 6, "2/4 r:2 r"}};
    // The three melodic tracks share channel 1 in the file but come out with channel pairs 1-2,
    // 3-4 and 5-6. Pitch 64 drops an octave to 52: fret 9 on the bass's 43, or fret 2 on a string
    // tuned to 50. The drum note is not lowered and keeps its pitch, 38, as the fret number.
    for (int number = 1; number <= score.NbPistes(); ++number) {
        const cPiste& track = score.Pistes[number];
        EXPECT_EQ(std::tuple(track.NbCordes, track.Canal, track.CanalEffets, notationOf(score, number)),
                  expected[number - 1]);
    }
}

// Neither channel has a name that mentions drums, so channel 10 alone must decide. Both channels
// sit in one format 0 track and have to be separated.
TEST(MidiImport, TakesTheDrumChannelOfAFileForDrumsWhateverItsName)
{
    const cPartition score =
        quickImport(midiFile(0, {{0, 0x99, 36, 95, 0, 0x90, 64, 95, 0, 0xB9, 7, 64, 48, 0x89, 36, 0, 0, 0x80, 64, 0}}));
    EXPECT_EQ(namesOf(score.Pistes), "Track 10;Track 1;");
    EXPECT_TRUE(score.Pistes[1].Batterie);
    EXPECT_EQ(notationOf(score, 1), "36/1 r:2 r");
    EXPECT_FALSE(score.Pistes[2].Batterie);
    EXPECT_EQ(notationOf(score, 2), "0/1 r:2 r");
}

TEST(MidiImport, MergesTheChosenEntriesOntoTheCurrentTrackUnderItsCapo)
{
    cPartition score = scoreOf("1/1 | 2/1");
    addTrack(score, "3/1 3/1 | 4/1", {.Capo = 2});
    score.RestaurerCurseur({2, 1, 2, 3});
    // The empty first track is not listed, so 1 and 3 pick the first `OneNote` and the note on
    // channel 2.
    opened(midiFile(1, {{}, OneNote, OneNote, {48, 0x91, 42, 95, 48, 42, 0}})).ImporterPistes(score, {1, 3}, {});

    EXPECT_EQ(notationOf(score, 1), "1/1 | 2/1");
    // With capo 2 the first string sounds 66, too high for pitch 64, which therefore goes to the
    // second string: 59 + 2 + 3. Pitch 42 is the open sixth string, 40 + 2. The old second bar is
    // emptied, not kept.
    EXPECT_EQ(notationOf(score, 2), "3/2 0/6 r:2 | r:1");
    EXPECT_EQ(score.Pistes[2].Nom, "Track 1-3");
    EXPECT_EQ(score.Curseur(), TPositionCurseur{2});
}

TEST(MidiImport, StopsAtWhatAScoreCanHold)
{
    // The four-byte delta is the largest a MIDI file can hold, 268,435,455 ticks, so the second
    // note lies far beyond `MaxMesures`.
    const Bytes lateNote{0, 0x90, 64, 95, 48, 64, 0, 0xFF, 0xFF, 0xFF, 0x7F, 65, 95};
    EXPECT_EQ(quickImport(midiFile(0, {lateNote}, 1), {}, TImporte::Debut).NbMesures(), MaxMesures);

    // A bar of 9/4 lasts 432 ticks. Notes 3 ticks apart would put 144 beats into it, and the
    // import has to stop early.
    Bytes crowded{0, 0xFF, 0x58, 2, 9, 2, 0, 0x90, 64, 95};
    for (int note = 0; note < 200; ++note)
        crowded.insert(crowded.end(), {3, 64, 95});
    quickImport(midiFile(0, {crowded}), {TDuree::QCroche}, TImporte::Debut);

    EXPECT_EQ(quickImport(midiFile(1, std::vector(300, OneNote)), {}, TImporte::Debut).NbPistes(), MaxPistes);
}

// Compares sounding pitches and times, not strings and frets, because a MIDI file doesn't say
// where on the neck a note was played.
TEST(MidiImport, AnExportedMelodyComesBackWithTheSamePitchesAtTheSameTimes)
{
    // The fixed seed gives the generator the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 random(4);
    std::string melody;
    for (int beat = 0; beat < 120; ++beat) {
        melody += random() % 6 == 0 ? "r" : std::to_string(random() % 20) + "/" + std::to_string(1 + random() % 6);
        melody += std::array{":2 ", ":4. ", ":4 ", ":8. ", ":8 ", ":16 ", ":32 "}[random() % 7];
    }
    cPartition score = scoreOf(melody);
    score.ChangerSignature({7, 8}, true);
    // The melody is written without bar lines. It has to be cut into 7/8 bars before export, with
    // ties where a note crosses a line.
    ASSERT_TRUE(RedecouperPiste(score));

    const cPartition back = quickImport(OctetsMIDI(score, {}));
    EXPECT_EQ(timedPitches(back), timedPitches(score));
    EXPECT_EQ(back.Mesures, score.Mesures);
}

TEST(MidiImport, RealMusicImportsWholeAndSurvivesSaving)
{
    const std::filesystem::path folder = "/usr/share/games/openttd/baseset/openmsx";
    const auto songs = platform::listFileStems(folder, ".mid");
    // Without songs the loop would check nothing and the test would pass, so an empty folder is a
    // failure.
    ASSERT_FALSE(songs.empty()) << "the package openttd-openmsx is missing";
    for (const std::string& song : songs) {
        SCOPED_TRACE(song);
        const cPartition score = quickImport(platform::readFile(folder / (song + ".mid")).value());
        EXPECT_FALSE(std::ranges::all_of(score.Pistes, &cPiste::EstVide));
        EXPECT_TRUE(LirePartition(EcrirePartition(score)) == score);
    }
}
