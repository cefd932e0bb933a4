/*
 * Times the reading and writing of score files, and measures the heap that reading needs. A
 * generated score is first written to a temporary folder, and the timed loops then read or rewrite
 * that one file. The generator is passed as a function, so one body serves both the long and the
 * largest score.
 */
#include "Budget.h"
#include "HeapPeak.h"
#include "settings/uFichiers.h"
#include "support/Folder.h"
#include "support/Scores.h"

namespace {

/// The score on disk, read as the editor reads it.
class SavedScore {
public:
    explicit SavedScore(const cPartition& score) { save(score); }

    void save(const cPartition& score) const
    {
        // Throws on failure, so that no benchmark goes on to time a missing file.
        if (!EcrireFichier(path, score))
            throw std::runtime_error("cannot write " + path.string());
    }
    TOuverture read() { return LireFichier(path, config, texts); }

    const Folder folder;
    // Must follow `folder`, from which it is built.
    const std::filesystem::path path = folder / "score.fw3";

private:
    cConfig config;
    const cTextes texts;
};

// A call through a function pointer cannot use default arguments, so this wrapper offers the empty
// parameter list that the benchmarks take.
cPartition wholeLongScore()
{
    return longScore();
}

void Reading(benchmark::State& state, cPartition (*generate)(), double budget)
{
    SavedScore saved(generate());
    for (auto _ : state)
        benchmark::DoNotOptimize(saved.read());
    budgetMilliseconds(state, budget);
}

/// The most that reading holds at once: the file's bytes, the score being built and whatever the reader keeps aside.
void ReadingMemory(benchmark::State& state, cPartition (*generate)(), double budget)
{
    SavedScore saved(generate());
    double megabytes = 0;
    for (auto _ : state) {
        // Starts after the score was generated and saved, so only the reading is counted.
        const HeapPeak peak;
        const TOuverture opened = saved.read();
        megabytes = peak.megabytes();
    }
    budgetFigure(state, megabytes, budget, "MB");
}

void WritingTheLongScore(benchmark::State& state)
{
    const cPartition score = longScore();
    const SavedScore saved(score);
    for (auto _ : state)
        saved.save(score);
    budgetMilliseconds(state, 50);
}

} // namespace

BENCHMARK_CAPTURE(Reading, long, wholeLongScore, 100)->Iterations(10);
BENCHMARK_CAPTURE(Reading, largest, largestScore, 1500)->Iterations(3);
BENCHMARK_CAPTURE(ReadingMemory, long, wholeLongScore, 80)->Iterations(1);
BENCHMARK_CAPTURE(ReadingMemory, largest, largestScore, 600)->Iterations(1);
BENCHMARK(WritingTheLongScore)->Iterations(10);
