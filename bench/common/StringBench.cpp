// Formatting (narrow through the C library, wide through our own formatter),
// one-character appends and Replace over a 64 KiB text.
#include <benchmark/benchmark.h>

#include <string>

#include "VXString.h"
#include "VXWString.h"

namespace {

// Times formatting, one-character appends and replacement for the narrow and wide string classes,
// in matching pairs so the two can be compared. The format benchmarks reuse one string and rotate
// through three patterns, while the append and replace ones start each iteration with a new
// string.
void NarrowFormat(benchmark::State& state)
{
    CVXString s;
    int i = 0;
    for (auto _ : state) {
        // The index is raised before the arguments are read: the first pass takes case 0 with i at
        // 1 and gives "clip_(1920x1080)0001".
        switch (i++ % 3) {
        case 0: s.Format("%s_(%dx%d)%04d", "clip", 1920, 1080, i); break;
        case 1: s.Format("%f:%f", 0.25 * i, -1.5); break;
        default: s.Format("%d:%d:%d", i, 2 * i, 3 * i); break;
        }
        benchmark::DoNotOptimize(s.GetString());
    }
}
BENCHMARK(NarrowFormat);

void WideFormat(benchmark::State& state)
{
    CVXWString s;
    int i = 0;
    for (auto _ : state) {
        switch (i++ % 3) {
        case 0: s.Format(u"%s_(%dx%d)%04d", u"clip", 1920, 1080, i); break;
        case 1: s.Format(u"%f:%f", 0.25 * i, -1.5); break;
        default: s.Format(u"%d:%d:%d", i, 2 * i, 3 * i); break;
        }
        benchmark::DoNotOptimize(s.GetString());
    }
}
BENCHMARK(WideFormat);

template <class S, class Char>
void AppendChar(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        // A new string each time, so growing from empty is part of the cost.
        S s;
        for (int i = 0; i < n; ++i)
            s.AppendChar(Char('a' + i % 26));
        benchmark::DoNotOptimize(s.GetString());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK_TEMPLATE(AppendChar, CVXString, char)->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK_TEMPLATE(AppendChar, CVXWString, char16_t)->Arg(1 << 10)->Arg(1 << 20);

// A 64 KiB text with a match every 16 characters, each replaced by a longer text.
void Replace64K(benchmark::State& state)
{
    std::string text;
    // The piece is 16 characters, so the text ends at exactly 65536 with 4096 matches, and
    // replacing them lengthens it by 8192.
    while (text.size() < 64 * 1024)
        text += "lorem ipsum {x} ";
    for (auto _ : state) {
        // Replace alters the string, so each iteration needs a fresh copy, made with the clock
        // stopped.
        state.PauseTiming();
        CVXString s(text.c_str());
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.Replace("{x}", "value"));
    }
    state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(Replace64K);

void WideReplace64K(benchmark::State& state)
{
    std::u16string text;
    // Counted in two-byte units: 32768 of them make the same 64 KiB, with 2048 matches.
    while (text.size() < 32 * 1024)
        text += u"lorem ipsum {x} ";
    for (auto _ : state) {
        state.PauseTiming();
        CVXWString s(text.c_str());
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.Replace(u"{x}", u"value"));
    }
    state.SetBytesProcessed(state.iterations() * int64_t(text.size() * 2));
}
BENCHMARK(WideReplace64K);

} // namespace
