/*
 * Measures the quick MIDI import and the placing of fingers on large generated input. The import
 * benchmarks build a MIDI file in memory and check both its time and how that time grows with the
 * number of notes. The placement benchmarks write a score as text, turn it into a score once, and
 * then place the fingers on that same score each turn.
 */
#include "Budget.h"
#include "midi/files/uImportMIDI.h"
#include "score/edit/uPlacementDoigts.h"
#include "support/MidiFiles.h"
#include "support/Scores.h"

#include <ctime>
#include <limits>

namespace {

/// One track of four-note chords in eighths.
std::string chordFile(int notes)
{
    Bytes events;
    for (int chord = 0; chord < notes / 4; ++chord) {
        // Evaluated from left to right: chord 4 gives 20 % 17 = 3, so root 48. Roots run from 45
        // to 61 and differ over 17 chords in a row.
        const int root = 45 + chord * 5 % 17;
        for (const int interval : {0, 7, 12, 16})
            events.insert(events.end(), {0, 0x90, root + interval, 95});
        // Only the first note-off carries a delay, of 24 ticks; the others have 0, so the four
        // notes end together and the next chord starts there.
        for (const int interval : {0, 7, 12, 16})
            events.insert(events.end(), {interval == 0 ? 24 : 0, 0x80, root + interval, 0});
    }
    return midiFile(1, {{}, events});
}

// Parses the bytes again each time, so the figure covers both parsing and importing.
void quickImport(const std::string& bytes)
{
    cPartition score;
    cImportMIDI(platform::parseMidiFile(bytes), "Chords", "Track").ImportRapide(score, {}, {1}, {});
    benchmark::DoNotOptimize(score);
}

/// In processor time: on a busy machine a long run is interrupted more often than a short one.
double fastestImport(int notes)
{
    const std::string bytes = chordFile(notes);
    std::clock_t fastest = std::numeric_limits<std::clock_t>::max();
    for (int run = 0; run < 9; ++run) {
        const std::clock_t start = std::clock();
        quickImport(bytes);
        fastest = std::min(fastest, std::clock() - start);
    }
    // Left in clock ticks, since only the ratio of two results is used.
    return static_cast<double>(fastest);
}

void QuickMidiImportOf30000Notes(benchmark::State& state)
{
    const std::string bytes = chordFile(30'000);
    for (auto _ : state)
        quickImport(bytes);
    budgetMilliseconds(state, 500);
}
BENCHMARK(QuickMidiImportOf30000Notes);

/// Linear growth gives 4, quadratic growth 16.
void QuickMidiImportOfFourTimesTheNotes(benchmark::State& state)
{
    double ratio = 0;
    for (auto _ : state)
        ratio = fastestImport(30'000) / fastestImport(7'500);
    budgetFigure(state, ratio, 6, "times");
}
BENCHMARK(QuickMidiImportOfFourTimesTheNotes)->Iterations(1);

void Place1024BarsOfSixNoteEighths(benchmark::State& state)
{
    std::string notation;
    for (int beat = 1; beat <= 8 * MaxMesures; ++beat) {
        // Numbers the strings 1 to 6 as the frets are written. Beat 1 shifts the shape by 5 and
        // starts with "5/1+5/2+6/3+"; each eighth beat closes its bar with "|".
        int string = 0;
        for (const int fret : {0, 0, 1, 2, 2, 0})
            notation += std::to_string(fret + beat * 5 % 13) + "/" + std::to_string(++string) + "+";
        notation += beat % 8 == 0 ? ":8|" : ":8 ";
    }
    cPartition score = scoreOf(notation);
    for (auto _ : state)
        PreparerPlacementDoigts(score, {1, MaxMesures});
    budgetMilliseconds(state, 500);
}
BENCHMARK(Place1024BarsOfSixNoteEighths);

/// A pedal note held over the whole score, under two-note eighths: each beat must look ahead only as far as its own
/// notes are held.
void PlaceANoteHeldThrough1024Bars(benchmark::State& state)
{
    std::string notation;
    for (int beat = 1; beat <= 8 * MaxMesures; ++beat) {
        // Only the first beat strikes string 6; the later ones carry it on with "t". Beat 8 reads
        // "t/6+1/2+3/3:8|".
        notation += beat == 1 ? "0/6" : "t/6";
        notation += "+" + std::to_string(beat * 5 % 13) + "/2+" + std::to_string(beat * 3 % 7) + "/3";
        notation += beat % 8 == 0 ? ":8|" : ":8 ";
    }
    cPartition score = scoreOf(notation);
    for (auto _ : state)
        PreparerPlacementDoigts(score, {1, MaxMesures});
    budgetMilliseconds(state, 500);
}
BENCHMARK(PlaceANoteHeldThrough1024Bars);

} // namespace
