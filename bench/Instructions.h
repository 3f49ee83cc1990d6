#pragma once

// Helpers for counting a benchmark's instructions under callgrind (`bench/run --instructions`).

#include <benchmark/benchmark.h>

#include <cstdlib>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BD_HAVE_CALLGRIND 1
#endif

namespace bd::bench {

// BD_BENCH_FRAMES=N runs each frame benchmark once for exactly N frames; 0 when unset.
inline int FixedFrames() {
    const char* text = std::getenv("BD_BENCH_FRAMES");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 0;
}

// `frames` iterations repeated `repetitions` times, or the fixed frames once. With no fixed count
// and `frames` 0, the library picks the iterations.
inline void Frames(benchmark::internal::Benchmark* b, int frames, int repetitions) {
    if (const int fixed = FixedFrames()) {
        b->Iterations(fixed)->Repetitions(1);
        return;
    }
    if (frames > 0) b->Iterations(frames);
    b->Repetitions(repetitions);
}

// Switches callgrind's counting on or off (a run started with --collect-atstart=no counts only
// between pairs of calls); nothing outside callgrind.
inline void ToggleCount() {
#ifdef BD_HAVE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

} // namespace bd::bench
