/*
 * Checks reading and writing of version 3.00 files. `File` holds a minimal file in parts, and a
 * test replaces the parts it is about before `whole` joins them in file order. `fullFile` and
 * `fullScore` describe the same music as bytes and as a score, and must be changed together. Other
 * tests cover what is refused, what is mended and what saving keeps, and the last two run on a
 * demo file that must lie beside the test program.
 */
#include "Bytes.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "score/files/uFichierPartition.h"
#include "support/Scores.h"
#include "support/Storage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Here the room is as long as the text, so "sub" gives 4, then 3 and the letters. An empty text
// still takes five bytes: the number 1 and a length of 0.
std::string counted(const std::string& text)
{
    return ints({static_cast<int>(text.size()) + 1}) + field(text);
}

// Seven pitches are written whatever `strings` says, with -1 for a string that is not there. A
// wrong string count therefore does not shift the numbers after it.
std::string trackRecord(int strings = 6, int port = 1, int channel = 1)
{
    return bytes({0}) + field("Track 1", 40) +
           ints({strings, 64, 59, 55, 50, 45, 40, -1, port, channel, 2, 24, 0, 255});
}

/// A file of version 3.00 in parts, each of which a test may replace. As it stands: one bar with one empty beat.
struct File {
    // Designated initializers replace single parts and leave the others at these defaults.
    // `counts` holds the number of bars and of tracks, so a test that changes it must also supply
    // matching bars, tracks and cells.
    std::string header = field("FICHIER FRETWRIGHT v3.00", 30);
    std::string information = times(8, counted("")) + ints({0}) + bytes({0});
    std::string tempoAndKey = ints({120, 0});
    std::string counts = ints({1, 1});
    std::string bars = bytes({3, 4, 4});
    std::string tracks = trackRecord();
    std::string cells = ints({1}) + bytes({0x40, 0, 0, 0});
    std::string chords = ints({0});

    std::string whole() const
    {
        const std::string values = bytes({13, 8, 0, 0, 0, 0, 0, 0});
        // Sixteen channels of one port, where the tenth has instrument -1 instead of 24. Each
        // takes 12 bytes, an int and eight single bytes, so the four ports fill 768 bytes.
        const std::string port = times(9, ints({24}) + values) + ints({-1}) + values + times(6, ints({24}) + values);
        return header + information + tempoAndKey + times(4, port) + counts + bars + tracks + cells + chords;
    }
};

std::string oneBeat(const std::string& record)
{
    return ints({1}) + record;
}

// The barre is stored in this kind of chord record, as a count, two frets, two first strings and
// two last strings. One barre at fret 6 over strings 1 to 6 fills the first place of each pair and
// leaves 0 in the second.
const TDiagrammeAccord namedChord{false,
                                  10,
                                  TTypeAccord::MineurSept,
                                  TExtension::Treize,
                                  5,
                                  TAlteration::Bemol,
                                  true,
                                  "Bbm7",
                                  TAlteration::Diese,
                                  TAlteration::Bemol,
                                  TAlteration::Diese,
                                  6,
                                  {{6, 6, 6, 6, 8, 6}},
                                  1,
                                  {{6, 0}},
                                  {{1, 0}},
                                  {{6, 0}},
                                  {{false, false, true, false, true, true, false}}};

/// Every field of the format, as bytes and as the score they describe.
File fullFile()
{
    const std::string chord = bytes({1, 0, 0, 0, 0}) + ints({10, 5, 3, 5, 1}) + bytes({1}) + field("Bbm7", 22) +
                              ints({2, 1, 2, 6, 6, 6, 6, 6, 8, 6, 1, 6, 0, 1, 0, 6, 0}) +
                              bytes({0, 0, 1, 0, 1, 1, 0, 0});
    // The \xE9 is one byte in the file and the same byte in the score, so texts pass through
    // without conversion.
    File file;
    file.information = counted("Caf\xE9") + counted("sub") + counted("artist") + counted("album") + counted("author") +
                       counted("rights") + counted("tab") + counted("slowly") + ints({2}) + counted("one") +
                       counted("") + bytes({1});
    file.tempoAndKey = ints({90, -3});
    file.counts = ints({2, 2});
    // A bar writes just what its flags announce. 0x27 brings 6, 8 and the marker, while 0x19
    // brings a 9 without a denominator, so the second bar takes over the 8 of the first and
    // becomes 9/8.
    file.bars = bytes({0x27, 6, 8}) + counted("Intro") + ints({0x123456}) + bytes({0x19, 9, 3, 2});
    file.tracks = trackRecord() + bytes({7}) + field("Odd", 40) + ints({7, 1, 2, 3, 4, 5, 6, 7, 4, 16, 15, 22, 3, 99});
    // Cells go bar by bar, and within a bar track by track. In the byte that lists the strings,
    // 0x40 is string 1 and 0x01 is string 7, so 0x24 stands for strings 2 and 5. Durations are
    // signed: 254 is -2, a whole note, and 0 is a quarter.
    file.cells =
        // Bar 1: a dotted eighth quintuplet with every attachment, and notes on strings 2 and 5.
        oneBeat(bytes({0x3F, 1}) + ints({5}) + chord + counted("text") +                            //
                bytes({0x7F, 2}) + ints({150}) + bytes({3, 4}) +                                    // beat effects
                bytes({30, 16, 255, 0, 255, 255, 7}) + ints({200}) + bytes({1, 2, 3, 8}) +          // mix change
                bytes({0x24, 0x3D, 1, 255, 3, 8, 12, 0x1F, 2}) + ints({75, 2, 0, 0}) + bytes({3}) + // note, bend
                ints({60, 75}) + bytes({0, 255, 2, 3, 1}) +                                         // grace note
                bytes({0x22, 3, 0})) +                                                              // dead note
        oneBeat(bytes({0, 254, 0x01, 0x20, 1, 24})) +
        // Bar 2: a rest, then a tie beside a grace note on an empty string; the second track is empty.
        ints({2}) + bytes({0x40, 2, 4, 0, 0, 0, 0x60, 0x08, 0x10, 5, 6, 0, 2, 0x20, 2, 0}) +
        oneBeat(bytes({0x40, 0, 0, 0}));
    // Full and short chord records may be mixed in one list, told apart by their first byte, 1 or
    // 0. In a short one the frets follow only if the first fret is not 0, which is why "none" ends
    // after its number.
    file.chords = ints({3}) + chord + bytes({0}) + counted("none") + ints({0}) + bytes({0}) + counted("mine") +
                  ints({1, 1, 1, 2, 3, 3, 1});
    return file;
}

cPartition fullScore()
{
    cPartition score = scoreOf("12/2+x/5:8.(5) | r:64 t/2");
    addTrack(score, "24/7:1 | _", {true, "Odd", 7, {{1, 2, 3, 4, 5, 6, 7}}, 4, 16, 15, 22, 3, true, true, 99});
    score.Informations = {"Caf\xE9", "sub", "artist", "album", "author", "rights", "tab", "slowly", {"one", ""}, true};
    score.Tempo = 90;
    score.Tonalite = -3;
    score.Mesures[1] = {{6, 8}, true, 0, 0, cMarker{"Intro", 0x123456}};
    score.Mesures[2] = {{9, 8}, false, 3, 2};

    cAccord& beat = score.Accord({});
    beat.Diagramme = cDiagramme{namedChord};
    beat.Texte = cTexte{"text"};
    beat.Effets = cEffets_Accord{true, true, true, true, true, TTapSlapPop::Slap, 150, 3, 4};
    // In the file 255 means unchanged, whereas 0 is a real value. Transitions are written for
    // changed values alone, and the instrument has none: 1, 2, 3 and 8 belong to the values 16, 0
    // and 7 and to the tempo, and land at places 1, 3, 6 and 7 of `Transitions`.
    cTableMixEvent& mix = beat.TableMix.Assurer();
    static_cast<TValeursMix&>(mix) = {30, 16, Inchange, 0, Inchange, Inchange, 7};
    mix.Tempo = 200;
    mix.Transitions = {1, 0, 2, 0, 0, 3, 8};
    beat.Notes[2] = {{TDuree::Blanche, false, 3}, TTypeNote::Normale, true, true, TDynamique::fff, 12};
    beat.Notes[2].Effets = cEffets_Note{cEffet_Bend{TTypeBend::BendRelease, 75, {{0, 0, 3}, {60, 75, 0}}}, true, true,
                                        true, cEffet_Appogiature{FretteMorte, TDynamique::pp, TTransition::Hammer, 1}};
    score.Accord({1, 2, 2}).Notes[1].Effets.Assurer().Appogiature = cEffet_Appogiature{.Frette = 5, .Duree = 2};

    // A short record stores no barres, so the expected chord has to work them out from its frets.
    TDiagrammeAccord mine{.Nom = "mine", .Frettes = {{1, 1, 2, 3, 3, 1}}};
    mine.CalculerBarres();
    score.DiagrammesEnTete = {namedChord, {.Nom = "none"}, mine};
    return score;
}

} // namespace

// Besides the full score, a new score must be written exactly as the default `File`, which ties
// those defaults to the program's own.
TEST(ScoreFile, EveryFieldIsReadAndWrittenByteForByte)
{
    EXPECT_TRUE(LirePartition(fullFile().whole()) == fullScore());
    EXPECT_EQ(EcrirePartition(fullScore()), fullFile().whole());
    EXPECT_EQ(EcrirePartition(cPartition::Nouvelle({}, "Track")), File().whole());
}

// The second argument fills in for information that a format lacks, such as the album in the
// oldest versions. Version 3 has its own places for artist and notice, so they stay empty when the
// file leaves them empty.
TEST(ScoreFile, TheSettingsNoticeDoesNotCreepIn)
{
    EXPECT_EQ(LirePartition(File().whole(), {.Artiste = "me", .Notice = {"mine"}}).value().Informations,
              cInformations());
}

// Bar 1 loses its trailing empty beat. Bar 2 keeps its one because nothing else is in it, and bar
// 3 because a text hangs on it.
TEST(ScoreFile, TheWaitingBeatIsLeftOutUnlessSomethingIsWrittenOnIt)
{
    cPartition score = scoreOf("1/1 2/1 _ | _ | 3/1 _");
    score.Accord({1, 3, 2}).Texte = cTexte{"fine"};
    EXPECT_EQ(notationOf(LirePartition(EcrirePartition(score)).value()), "1/1 2/1 | _ | 3/1 _");
}

// The length of a text is a single byte, so 255 characters is the most it can state.
TEST(ScoreFile, OverlongTextsAreCutSoThatTheFileStaysReadable)
{
    cPartition score = scoreOf("1/1");
    score.Informations.Notice = {std::string(300, 'n')};
    EXPECT_EQ(LirePartition(EcrirePartition(score)).value().Informations.Notice, std::vector{std::string(255, 'n')});
}

// The chord list comes last, and a file that ends exactly before it is still read. A cut inside
// the list is refused like the others.
TEST(ScoreFile, EveryTruncationIsRefusedButTheOneBeforeTheChordList)
{
    const File file = fullFile();
    const std::string whole = file.whole();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(LirePartition(whole.substr(0, size)).has_value(), size == whole.size() - file.chords.size()) << size;
}

TEST(ScoreFile, WhatAScoreCannotHoldIsRefused)
{
    const std::string rest = bytes({0x40, 2, 0, 0});
    // Where a count is too high, the bars, tracks or cells grow with it, so the limit is the fault
    // and not a file that ends early. In "text longer than its room" the 2 leaves room for one
    // letter while the length byte says 9; `substr(5)` drops the empty first text that this
    // replaces.
    const std::pair<const char*, File> damaged[] = {
        {"unknown version", {.header = field("FICHIER FRETWRIGHT v4.00", 30)}},
        {"huge text", {.information = ints({INT32_MAX})}},
        {"text longer than its room", {.information = ints({2}) + bytes({9, 'a'}) + File().information.substr(5)}},
        {"huge notice", {.information = times(8, counted("")) + ints({INT32_MAX})}},
        {"tempo 0", {.tempoAndKey = ints({0, 0})}},
        {"no bar", {.counts = ints({0, 1}), .bars = "", .cells = ""}},
        {"1025 bars",
         {.counts = ints({1025, 1}), .bars = times(1025, bytes({3, 4, 4})), .cells = times(1025, ints({0}))}},
        {"257 tracks", {.counts = ints({1, 257}), .tracks = times(257, trackRecord()), .cells = times(257, ints({0}))}},
        {"no first denominator", {.bars = bytes({1, 4})}},
        {"0/4", {.bars = bytes({3, 0, 4})}},
        {"3 strings", {.tracks = trackRecord(3)}},
        {"8 strings", {.tracks = trackRecord(8)}},
        {"port 5", {.tracks = trackRecord(6, 5)}},
        {"channel 0", {.tracks = trackRecord(6, 1, 0)}},
        {"129 beats", {.cells = ints({129}) + times(129, rest)}},
        {"status 3", {.cells = oneBeat(bytes({0x40, 3, 0, 0}))}},
        {"duration 5", {.cells = oneBeat(bytes({0, 5, 0}))}},
        {"note duration -3", {.cells = oneBeat(bytes({0, 0, 0x40, 0x21, 1, 253, 1, 0}))}},
        {"note type 4", {.cells = oneBeat(bytes({0, 0, 0x40, 0x20, 4, 0}))}},
        {"seventh string of six", {.cells = oneBeat(bytes({0, 0, 0x01, 0x20, 1, 0}))}},
        {"51-letter text", {.cells = oneBeat(bytes({4, 0}) + counted(std::string(51, 't')) + bytes({0}))}},
        {"change to tempo 0", {.cells = oneBeat(bytes({0x10, 0}) + times(7, "\xFF") + ints({0}) + bytes({0, 0}))}},
        {"huge bend", {.cells = oneBeat(bytes({0, 0, 0x40, 0x28, 1, 0, 1, 1}) + ints({100, INT32_MAX}))}},
        {"51 chords on top", {.chords = ints({51}) + times(51, bytes({0}) + counted("") + ints({0}))}},
    };
    for (const auto& [fault, file] : damaged)
        EXPECT_FALSE(LirePartition(file.whole())) << fault;
    // One beat fewer than the refused 129 is accepted, so the limit lies exactly between them.
    EXPECT_TRUE(LirePartition(File{.cells = ints({128}) + times(128, rest)}.whole()));
}

TEST(ScoreFile, ShadesOutOfRangeAreMendedAndTheMusicKept)
{
    // Nearly every number is out of range: bend type 9, height 9000, and points at 70 and 10 with
    // heights -5 and 900. Positions end at 60 and may not run backwards, so both points land on
    // 60, and the heights become 0 and 300.
    const std::string oddNote = bytes({0x38, 1, 0, 5, 1, 9}) + ints({9000, 2, 70, -5}) + bytes({9}) + ints({10, 900});
    const File file{.tempoAndKey = ints({120, 99}),
                    .cells = ints({3}) + bytes({0x28, 0}) + ints({4}) + bytes({0x40, 99, 200, 0x40}) + oddNote +
                             bytes({0}) + bytes({0x40, 2, 0, 0x40, 0x20, 1, 7}) + // a rest that still holds a note
                             bytes({0xFF, 1, 0x40, 0x20, 1, 3})};                 // the top bit voids the flags
    const cPartition score = LirePartition(file.whole()).value();

    // The tuplet of 4 on the first beat is dropped, and the rest loses its note. Flags 0xFF on the
    // third beat would call for a chord, a text and more, none of which the file holds.
    EXPECT_EQ(notationOf(score), "5/1 r 3/1:8");
    EXPECT_EQ(score.Tonalite, 0);
    EXPECT_EQ(*score.Accord({}).Effets, cEffets_Accord{.BrushUp = MaxDureeBrush});
    EXPECT_EQ(score.Note({}).Dynamique, TDynamique::ppp);
    EXPECT_EQ(score.Note({}).Effets->Bend, (cEffet_Bend{TTypeBend::PreBendRelease, 300, {{60, 0, 3}, {60, 300, 0}}}));
}

// A string of type 0 is empty, yet its record here carries fret 12 and a grace note. Whatever
// reading makes of that must come back unchanged after saving.
TEST(ScoreFile, WhatNoWriterProducesIsTidiedSoThatSavingKeepsIt)
{
    const std::pair<const char*, std::string> cells[] = {
        {"a fret on an empty string that holds a grace note",
         oneBeat(bytes({0, 0, 0x40, 0x28, 0, 12, 0x10, 3, 6, 0, 1}))},
    };
    for (const auto& [oddity, cell] : cells) {
        const auto score = LirePartition(File{.cells = cell}.whole());
        // The score is dereferenced below, so a refused file has to end the test here.
        ASSERT_TRUE(score) << oddity;
        EXPECT_EQ(lostBySaving(*score), "") << oddity;
    }
}

TEST(ScoreFile, TheDemoLoadsWithCompleteBars)
{
    // `applicationDirPath` needs a QCoreApplication to exist, so the test program must create one
    // before the tests run.
    const auto folder = platform::toPath(QCoreApplication::applicationDirPath());
    const cPartition demo = LirePartition(platform::readFile(folder / "Demo.fw3").value()).value();

    EXPECT_EQ(lostBySaving(demo), "");
    // Each track is measured on its own against the time signature, as a bar may be full in one
    // track and short in another.
    for (const cPiste& track : demo.Pistes)
        for (int bar = 1; bar <= demo.NbMesures(); ++bar)
            EXPECT_TRUE(MemeLongueur(track.Cellules[bar].Longueur(), demo.Mesures[bar].Longueur())) << track.Nom << bar;
}

TEST(ScoreFile, TheDemoCutAnywhereIsRefusedOrReadSoundly)
{
    const auto folder = platform::toPath(QCoreApplication::applicationDirPath());
    const std::string demo = platform::readFile(folder / "Demo.fw3").value();
    // Every seventh length, and each of the last ones, around where the chord list begins.
    for (std::size_t size = 0; size < demo.size(); size += size + 8 < demo.size() ? 7 : 1) {
        // Either outcome is fine for a cut file, but a score that is returned must be sound. Both
        // checks give an empty text when they find nothing, so joining them tests the two at once
        // and shows what was found.
        if (const auto score = LirePartition(demo.substr(0, size))) {
            ASSERT_EQ(brokenInvariant(*score) + lostBySaving(*score), "") << size;
        }
    }
}
