/*
 * Checks that tablature files older than version 3 are read correctly and that the export writes
 * version 2.21. The helpers spell out file contents with the functions of Bytes.h, and
 * `version2Score` builds by hand the score that `version2File` describes, so reader and writer are
 * each held against something neither of them made. The tests then feed whole, cut and damaged
 * files to the reader, or send a score out and back through `exportedAndRead`. The order of the
 * terms in each file helper is the format itself, so moving one changes what is tested.
 */
#include "Bytes.h"
#include "score/files/uFichierPartition.h"
#include "support/Scores.h"
#include "support/Storage.h"

#include <gtest/gtest.h>

namespace {

// The number in front counts the whole room plus the length byte, not the text: "Title" in a room
// of 100 gives 101, then 5, the letters and 95 zeros.
std::string counted(const std::string& text, std::size_t width)
{
    return bytes({static_cast<int>(width) + 1}) + field(text, width);
}

std::string head(const std::string& version)
{
    return field(version, 30) + counted("Title", 100) + counted("Author", 50) + counted("Slowly", 100) + ints({96});
}

// A tuning is the number of strings followed by one pitch per string, the highest string first.
const std::string guitarTuning = ints({6, 64, 59, 55, 50, 45, 40});
const std::string bassTuning = ints({4, 43, 38, 33, 28});
const std::string drumTuning = ints({6, 0, 0, 0, 0, 0, 0});
const std::string noBeats = ints({0}) + real(0);

// The first four mix numbers are eight times what the score holds, so 128, 32, 8 and 16 are read
// as 16, 4, 1 and 2. The fifth is the capo and is taken as it is.
std::string settings(int instrument, int frets, const std::string& name, int flags = 0,
                     const std::string& mixAndCapo = ints({104, 0, 0, 0, 0}))
{
    return ints({instrument, frets}) + counted(name, 40) + bytes({flags}) + mixAndCapo + bytes({1, 48, 0, 0, 0, 0}) +
           ints({0});
}

// Root and bass are both 5. Bits 4 to 7 of 0xF0 are the last four entries of `Omis`; after it come
// the first fret and the six frets.
const std::string chordRecord = field("F") + bytes({1}) + ints({5, 0, 0, 5, 0, 0, 0, 0, 0xF0, 1, 1, 1, 2, 3, 3, 1});

// The record does not spell out the barre. It follows from the frets: fret 1 on strings 1, 2 and 6
// gives one barre from string 1 to string 6.
TDiagrammeAccord fMajor()
{
    return {.Fondamentale = 5,
            .Basse = 5,
            .Nom = "F",
            .Frettes = {{1, 1, 2, 3, 3, 1}},
            .NbBarres = 1,
            .BarreCase = {{1, 0}},
            .BarreDebut = {{1, 0}},
            .BarreFin = {{6, 0}},
            .Omis = {{false, false, false, true, true, true, true}}};
}

/// One bar on the first and the last of the eight tracks, as this program also writes it.
std::string version2File(const std::string& version)
{
    // Tunings and settings run through all eight slots, and the bar gives a beat count and a total
    // for each slot before the first beat. The total 1360 is the sum of the four durations of the
    // first track, 160 + 240 + 240 + 720, where a quarter note is 480.
    return head(version) + ints({1, 2}) + times(7, guitarTuning) + drumTuning + ints({1}) +
           settings(29, 22, "Lead", 8, ints({128, 32, 8, 16, 3})) + times(6, settings(24, 24, "")) +
           settings(0, 87, "Kit") + bytes({3, 4}) + real(3) + ints({4}) + real(1360) + times(6, noBeats) + ints({1}) +
           real(480) + bytes({7, 2, 1}) +
           // A triplet eighth with everything: mix change, strum, dip, chord, text, a bend and a dead note.
           ints({160}) + bytes({1, 0x27, 3, 0x33}) + ints({140}) + bytes({4, 64, 2, 128, 1, 30, 1, 8, 1, 3}) +
           real(1.5) + chordRecord + field("go") + bytes({0x21, 0x20, 0x20, 7, 8, 6}) + real(0.5) +
           bytes({100, 4, 2, 100, 6}) +
           // Its tie, then a pull-off to a dotted quarter.
           ints({240}) + bytes({1, 0x40, 0}) + ints({240}) + bytes({1, 0, 0, 0x08, 0x08, 0, 9, 6, 2}) + ints({720}) +
           bytes({0, 0x10, 0, 0x08, 0, 0, 7, 6}) +
           // The drums.
           ints({480}) + bytes({0, 0, 0, 0x01, 0, 0, 36, 6}) + ints({1}) + chordRecord;
}

cPartition version2Score()
{
    cPartition score = scoreOf("7/1+x/6:8(3) t/1+t/6:8 9/3:8 7/3:4.",
                               {.Nom = "Lead", .NbFrettes = 22, .Capo = 3, .DouzeCordes = true});
    TReglagesPiste drums = TReglagesPiste::Percussions("Kit");
    // -1 marks a string that is not there, as the drum tuning in the file has six strings.
    drums.Accordage[7] = -1;
    addTrack(score, "36/6", drums);
    score.Informations = {.Titre = "Title", .Auteur = "Author", .Instructions = "Slowly", .TripletFeel = true};
    score.Tempo = 96;
    score.Tonalite = 2;
    score.Mesures[1] = {{3, 4}, true, 2, 1};
    // The first seven slots take two channels each and the last one the drum channel, which leaves
    // channel 9 to no slot. It keeps its pan of 8, while the others take the 0 written in the
    // file.
    for (int channel = 3; channel <= NbCanaux; ++channel)
        score.Canaux[1][channel].Pan = channel == 9 ? 8 : 0;
    // One set of numbers in the file serves both channels of the track.
    score.Canaux[1][1] = score.Canaux[1][2] = {29, 16, 4, 1, 2};
    score.Canaux[1][CanalBatterie].Instrument = 0;
    score.DiagrammesEnTete = {fMajor()};

    cAccord& beat = score.Accord({});
    beat.Diagramme = cDiagramme{fMajor()};
    beat.Texte = cTexte{"go"};
    // The score counts in hundredths: 1.5 in the file becomes 150 here, and the 0.5 of the bend
    // below becomes 50.
    beat.Effets = cEffets_Accord{.CoupVB = 150, .BrushUp = 3};
    cTableMixEvent& mix = beat.TableMix.Assurer();
    // The cast assigns the seven values alone, so tempo and transitions need lines of their own.
    static_cast<TValeursMix&>(mix) = {30, 16, Inchange, Inchange, 8, Inchange, Inchange};
    mix.Tempo = 140;
    mix.Transitions = {1, 0, 0, 2, 0, 0, 4};
    beat.Notes[1].Dynamique = TDynamique::fff;
    beat.Notes[1].Effets = cEffets_Note{.Bend = cEffet_Bend::AvecRelache(50),
                                        .Appogiature = cEffet_Appogiature{FretteMorte, TDynamique::mp, {}, 2}};
    beat.Notes[6].Frette = FretteMorte;
    // The pull-off is marked on the note it starts from, the 9 on string 3, not on the 7 it leads
    // to.
    score.Accord({1, 1, 3}).Notes[3].Effets.Assurer().Hammer = true;
    return score;
}

/// A beat of the versions before 1.04, on four strings: a named chord, a text, and a slide on the lowest string.
const std::string earlyBeat = ints({480}) + bytes({0, 0x03}) + field("Am", 10) + field("hi", 40) + bytes({1, 1, 5, 3});

// `tripletFeel` is empty for v1, which has no such number, and one int for v1.01 and v1.02.
std::string oneTrackFile(const std::string& version, const std::string& tripletFeel)
{
    const std::string bar = bytes({4, 4}) + real(4);
    return head(version) + tripletFeel + bassTuning + ints({2, 33}) + bar + ints({1}) + real(1) + bytes({0}) +
           earlyBeat + bar + ints({2}) + real(2) + bytes({0}) + ints({480}) + bytes({0, 0x40}) + ints({480}) +
           bytes({0, 0x08});
}

/// Only the fifth of the eight tracks plays.
std::string eightTrackFile(const std::string& version, const std::string& beatAndChords)
{
    // Because the counts of all slots come before the beats, the fifth count alone tells whose
    // beat follows. A v1.04 file ends with a chord list, which the caller must add to
    // `beatAndChords`.
    return head(version) + ints({0, -1}) + times(7, bassTuning) + drumTuning + ints({1}) +
           times(8, settings(34, 20, "Bass", 0, ints({127, 20, 0, 0, 0}))) + bytes({4, 4}) + real(4) +
           times(4, noBeats) + ints({1}) + real(1) + times(3, noBeats) + bytes({0}) + beatAndChords;
}

/// The file with the first `from` in it replaced by `to`.
std::string replaced(std::string file, const std::string& from, const std::string& to)
{
    // A pattern that is not found would leave the file undamaged, so that counts as a failure of
    // its own. The check in the return is needed too, since `replace` throws when given npos.
    const std::size_t at = file.find(from);
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? file : file.replace(at, from.size(), to);
}

cPartition exportedAndRead(const cPartition& score)
{
    return LirePartition(EcrireAncienFormat(score, "Drums")).value();
}

} // namespace

TEST(OlderFormats, TheEarliestVersionsHoldOneTrack)
{
    for (const auto& [version, feel] : {std::pair{"v1", false}, {"v1.01", true}, {"v1.02", true}}) {
        SCOPED_TRACE(version);
        const std::string file = oneTrackFile(std::string("FICHIER FRETWRIGHTE ") + version, feel ? ints({1}) : "");
        // The file holds neither an album nor a track name. The album comes from the second
        // argument, and the third gives "Track 1" once the number is added.
        const cPartition score = LirePartition(file, {.Album = "Mine"}, "Track").value();

        EXPECT_EQ(notationOf(score), "5/4 | t/4 r");
        EXPECT_EQ(score.Informations, (cInformations{"Title", "", "", "Mine", "Author", "", "", "Slowly", {}, feel}));
        EXPECT_EQ(score.Pistes[1].Reglages(), (TReglagesPiste{.Nom = "Track 1",
                                                              .NbCordes = 4,
                                                              .Accordage = {{43, 38, 33, 28, -1, -1, -1}},
                                                              .Couleur = CouleurJaune}));
        EXPECT_EQ(score.Canaux[1][2].Instrument, 33);
        EXPECT_EQ(score.Accord({}).Diagramme.OuVide().Accord, TDiagrammeAccord{.Nom = "Am"});
        EXPECT_EQ(score.Accord({}).Texte.OuVide().Texte, "hi");
        EXPECT_TRUE(score.Note({1, 1, 1, 4}).Effets.OuVide().Glisse);
    }
}

// The fifth slot becomes track 1 but keeps the channels of its slot, 11 and 12. Its mix numbers
// 127 and 20 are no multiples of eight and are read as 16 and 2.
TEST(OlderFormats, OfEightTracksOnlyThoseThatPlayAreKept)
{
    const std::string laterBeat = ints({480}) + bytes({0, 0x03}) + chordRecord + field("hi") + bytes({1, 1, 5, 3});
    for (const std::string& file : {eightTrackFile("FICHIER FRETWRIGHTE v1.03", earlyBeat),
                                    eightTrackFile("FICHIER FRETWRIGHTE v1.04", laterBeat + ints({0}))}) {
        const cPartition score = LirePartition(file).value();

        ASSERT_EQ(score.NbPistes(), 1);
        EXPECT_EQ(notationOf(score), "5/4");
        EXPECT_EQ(score.Accord({}).Texte.OuVide().Texte, "hi");
        EXPECT_EQ(score.Tonalite, -1);
        EXPECT_EQ(std::pair(score.Pistes[1].Canal, score.Pistes[1].CanalEffets), std::pair(11, 12));
        EXPECT_EQ(score.Canaux[1][12], (TCanalMidi{34, 16, 2}));
    }
}

TEST(OlderFormats, Version2IsReadAndWrittenByteForByte)
{
    EXPECT_TRUE(LirePartition(version2File("FICHIER FRETWRIGHT v2.20")) == version2Score());
    EXPECT_TRUE(LirePartition(version2File("FICHIER FRETWRIGHT v2.21")) == version2Score());
    EXPECT_EQ(EcrireAncienFormat(version2Score(), ""), version2File("FICHIER FRETWRIGHT v2.21"));
    EXPECT_EQ(lostBySaving(version2Score()), "");
}

// The cut just before the chord list is refused here as well, unlike in version 3.
TEST(OlderFormats, EveryTruncationIsRefused)
{
    for (const std::string& file :
         {version2File("FICHIER FRETWRIGHT v2.21"), oneTrackFile("FICHIER FRETWRIGHTE v1", "")})
        for (std::size_t size = 0; size < file.size(); ++size)
            EXPECT_FALSE(LirePartition(file.substr(0, size))) << size;
}

TEST(OlderFormats, WhatAScoreCannotHoldIsRefused)
{
    const std::string file = oneTrackFile("FICHIER FRETWRIGHTE v1", "");
    const std::string firstCell = ints({1}) + real(1) + bytes({0}) + earlyBeat;
    // The real stays 1 however many beats there are, and 128 beats are still accepted, so the
    // count is what decides.
    const auto cellOf = [](int beats) {
        return ints({beats}) + real(1) + bytes({0}) + times(beats, ints({480}) + bytes({0, 0x08}));
    };
    const auto chordList = [](int chords) {
        return eightTrackFile("FICHIER FRETWRIGHTE v1.04",
                              ints({480}) + bytes({0, 0x08}) + ints({chords}) + times(chords, chordRecord));
    };
    // The wrong string counts come with as many pitches, so what follows keeps its place and the
    // count is the one fault. `replaced` changes the first match, which puts the bad time
    // signatures in the first bar.
    const std::pair<const char*, std::string> damaged[] = {
        {"tempo 0", replaced(file, ints({96}), ints({0}))},
        {"3 strings", replaced(file, bassTuning, ints({3, 43, 38, 33}))},
        {"8 strings", replaced(file, bassTuning, ints({8, 43, 38, 33, 28, 23, 18, 13, 8}))},
        {"no bar", replaced(file, ints({2, 33}), ints({0, 33}))},
        {"0/4", replaced(file, bytes({4, 4}) + real(4), bytes({0, 4}) + real(4))},
        {"4/0", replaced(file, bytes({4, 4}) + real(4), bytes({4, 0}) + real(4))},
        {"129 beats", replaced(file, firstCell, cellOf(129))},
        {"duration 5", replaced(file, earlyBeat, ints({480}) + bytes({5, 0x08}))},
        {"51 chords on top", chordList(51)},
    };
    for (const auto& [fault, damagedFile] : damaged)
        EXPECT_FALSE(LirePartition(damagedFile)) << fault;
    // The largest sizes that pass, one below the refused ones, show that the refusals above come
    // from the limit and not from a badly built file.
    EXPECT_TRUE(LirePartition(replaced(file, firstCell, cellOf(128))));
    EXPECT_TRUE(LirePartition(chordList(50)));
}

TEST(OlderFormats, EachBeatEffectHasTheSameCodeBothWays)
{
    const std::pair<int, cEffets_Accord> codes[] = {
        {1, {.Vibrato = true}},
        {2, {.TremoloBar = true}},
        {4, {.FadeIn = true}},
        {5, {.TapSlapPop = TTapSlapPop::Tapping}},
        {6, {.TapSlapPop = TTapSlapPop::Slap}},
        {7, {.TapSlapPop = TTapSlapPop::Pop}},
        {8, {.HarmoniqueNaturelle = true}},
        {9, {.HarmoniqueArtificielle = true}},
    };
    for (const auto& [code, effects] : codes) {
        // Flag 0x04 announces the effect code. The code is read first from v1.03 and then from the
        // 2.21 export of that same score.
        const std::string beat = ints({480}) + bytes({0, 0x04, code, 1, 0, 5});
        const cPartition score = LirePartition(eightTrackFile("FICHIER FRETWRIGHTE v1.03", beat)).value();
        EXPECT_EQ(score.Accord({}).Effets.OuVide(), effects) << code;
        EXPECT_EQ(exportedAndRead(score).Accord({}).Effets.OuVide(), effects) << code;
    }
}

TEST(OlderFormats, TheExportLeavesOutWhatDoesNotFit)
{
    cPartition score = scoreOf("1/7", {.NbCordes = 7});
    for (int fret = 1; fret <= 8; ++fret)
        addTrack(score, times(70, std::to_string(fret) + "/1:64(5) "));

    // Track 7 comes back with fret 7, so both the seven-string track and the last of the eight
    // others are gone: seven slots are for ordinary tracks and the eighth is for drums. Of the 70
    // quintuplet beats, 64 return, as plain sixty-fourths.
    const cPartition read = exportedAndRead(score);
    ASSERT_EQ(read.NbPistes(), 7);
    EXPECT_EQ(notationOf(read, 7) + " ", times(64, "7/1:64 "));
    EXPECT_NE(EcrireAncienFormat(score, "Drums").find(settings(0, 87, "Drums")), std::string::npos);
}

TEST(OlderFormats, WithoutADrumTrackTheBlankSlotsTakeTheDrumTuning)
{
    // In `version2File`, which has a drum track, the blank slots hold the guitar tuning instead.
    // The closing 1 is the bar count and ties the match to the end of the eight tunings.
    const std::string tunings = guitarTuning + times(7, drumTuning) + ints({1});
    EXPECT_NE(EcrireAncienFormat(scoreOf("1/1"), "Drums").find(tunings), std::string::npos);
}

// Slots without beats are dropped on reading, so a score in which no track has a note must still
// send out its first one.
TEST(OlderFormats, AScoreWithoutNotesKeepsItsFirstTrack)
{
    const cPartition read = exportedAndRead(scoreOf("_ | r"));
    ASSERT_EQ(read.NbPistes(), 1);
    EXPECT_EQ(read.Pistes[1].Nom, "Track 1");
    EXPECT_EQ(notationOf(read), "_ | r");
}
