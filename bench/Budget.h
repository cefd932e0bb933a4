#pragma once

#include <benchmark/benchmark.h>

/// The benchmark's own loop must take at most this many milliseconds a turn.
inline void budgetMilliseconds(benchmark::State& state, double budget)
{
    state.counters["budget"] = budget;
    state.SetLabel("ms");
}

/// A figure the benchmark measured itself (megabytes, a ratio, a percentile) must be at most `budget`.
inline void budgetFigure(benchmark::State& state, double figure, double budget, const char* unit)
{
    state.counters["figure"] = figure;
    state.counters["budget"] = budget;
    state.SetLabel(unit);
}
