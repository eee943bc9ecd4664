// SUMOFPOS over a 64 KB array of t_double and over nested arrays of mixed
// numbers, next to a plain loop summing the same doubles from a flat array.
// Prints ns per element for each and the ratio to the plain loop. For
// figures: a Release build, pinned (taskset -c N), and
//   --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "desktop.h"
#include "windows.h"

namespace {

using Bytes = std::vector<BYTE>;
using SumOfPositives = HGLOBAL(WINAPI*)(HGLOBAL);

SumOfPositives g_sumofpos = nullptr;

template <typename T> void PutBytes(Bytes& b, T value)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    b.insert(b.end(), p, p + sizeof(T));
}
template <typename T> void Put(Bytes& b, short tag, T value)
{
    PutBytes(b, tag);
    PutBytes(b, value);
}
void PutHeader(Bytes& b, short tag, short count)
{
    Put<short>(b, tag, count);
}

// Values alternate in sign so that the comparison with 0.0 is not predictable away.
double ValueAt(int i)
{
    return (i % 3 == 1 ? -1.0 : 1.0) * (1.0 + i * 0.001);
}

constexpr int kFlatElements = (65535 - 4) / 10; // t_double elements that fill a block

Bytes FlatDoubles()
{
    Bytes b;
    PutHeader(b, 11, kFlatElements);
    for (int i = 0; i < kFlatElements; ++i)
        Put<double>(b, 3, ValueAt(i));
    return b;
}

// Groups of [t_int, t_float, t_double, t_complex, [t_double, t_int]]: 6 numbers
// in 64 bytes, as many groups as fit a block.
constexpr int kGroups = (65535 - 4) / 64;
constexpr int kNestedElements = kGroups * 6;

struct GroupNumbers {
    LONG first;
    float second;
    double third, fourth, fifth;
    LONG sixth;
};
GroupNumbers NumbersOfGroup(int g)
{
    return { g % 2 ? -g : g, static_cast<float>(ValueAt(g)), ValueAt(g + 1), ValueAt(g + 2), ValueAt(g + 3), g };
}

Bytes NestedMixed()
{
    Bytes b;
    PutHeader(b, 11, kGroups);
    for (int g = 0; g < kGroups; ++g) {
        GroupNumbers n = NumbersOfGroup(g);
        PutHeader(b, 11, 5);
        Put<LONG>(b, 1, n.first);
        Put<float>(b, 2, n.second);
        Put<double>(b, 3, n.third);
        Put<double>(b, 9, n.fourth);
        PutBytes(b, -1.0); // the complex number's imagepart
        PutHeader(b, 11, 2);
        Put<double>(b, 3, n.fifth);
        Put<LONG>(b, 1, n.sixth);
    }
    return b;
}

// The nested array's numbers as doubles in walking order: the same signs in
// the same order, without the tags and the arrays.
std::vector<double> NestedAsDoubles()
{
    std::vector<double> values;
    for (int g = 0; g < kGroups; ++g) {
        GroupNumbers n = NumbersOfGroup(g);
        for (double v : { static_cast<double>(n.first), static_cast<double>(n.second), n.third, n.fourth, n.fifth,
                 static_cast<double>(n.sixth) })
            values.push_back(v);
    }
    return values;
}

HGLOBAL Block(const Bytes& bytes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(bytes.size()));
    std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    return h;
}

void RunSumOfPositives(benchmark::State& state, const Bytes& bytes, int elements)
{
    HGLOBAL input = Block(bytes);
    for (auto _ : state) {
        HGLOBAL result = g_sumofpos(input);
        benchmark::DoNotOptimize(result);
        GlobalFree(result);
    }
    GlobalFree(input);
    state.counters["elements"] = elements;
}

void SumOfPositivesFlat(benchmark::State& state)
{
    RunSumOfPositives(state, FlatDoubles(), kFlatElements);
}
void SumOfPositivesNested(benchmark::State& state)
{
    RunSumOfPositives(state, NestedMixed(), kNestedElements);
}

void RunPlainLoop(benchmark::State& state, const std::vector<double>& values)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.data());
        double total = 0.0;
        for (double v : values)
            if (v > 0.0)
                total += v;
        benchmark::DoNotOptimize(total);
    }
    state.counters["elements"] = static_cast<double>(values.size());
}

void PlainLoopFlat(benchmark::State& state)
{
    std::vector<double> values(kFlatElements);
    for (int i = 0; i < kFlatElements; ++i)
        values[static_cast<std::size_t>(i)] = ValueAt(i);
    RunPlainLoop(state, values);
}
void PlainLoopNested(benchmark::State& state)
{
    RunPlainLoop(state, NestedAsDoubles());
}

BENCHMARK(PlainLoopFlat)->Unit(benchmark::kNanosecond);
BENCHMARK(PlainLoopNested)->Unit(benchmark::kNanosecond);
BENCHMARK(SumOfPositivesFlat)->Unit(benchmark::kNanosecond);
BENCHMARK(SumOfPositivesNested)->Unit(benchmark::kNanosecond);

// The console report, then ns per element and the ratio to the plain loop
// over the flat doubles, as min/median/max over the repetitions: repetition
// k of each benchmark is set against repetition k of the plain loop (run
// with --benchmark_enable_random_interleaving=true, those lie close in
// time). The nested array is also set against a plain loop over its own
// numbers, which tells the walk's cost from what its signs cost any loop.
class PerElementReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto elements = run.counters.find("elements");
            if (run.run_type == Run::RT_Iteration && elements != run.counters.end() && elements->second.value > 0)
                m_nsPerElement[run.run_name.function_name].push_back(run.GetAdjustedRealTime() / elements->second.value);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %24s %28s\n", "benchmark", "ns per element", "ratio to plain");
        std::printf("%-22s %24s %28s\n", "", "min / median / max", "min / median / max");
        for (const auto& [name, ns] : m_nsPerElement) {
            std::vector<double> ratios = Ratios(name, "PlainLoopFlat");
            std::printf("%-22s %24s %28s\n", name.c_str(), Spread(ns, "").c_str(), Spread(ratios, "x").c_str());
        }
        std::printf("%-22s %24s %28s\n", "SumOfPositivesNested", "to PlainLoopNested",
            Spread(Ratios("SumOfPositivesNested", "PlainLoopNested"), "x").c_str());
    }

private:
    std::vector<double> Ratios(const std::string& name, const std::string& yardstick) const
    {
        std::vector<double> ratios;
        auto ns = m_nsPerElement.find(name);
        auto plain = m_nsPerElement.find(yardstick);
        if (ns != m_nsPerElement.end() && plain != m_nsPerElement.end())
            for (std::size_t k = 0; k < ns->second.size() && k < plain->second.size(); ++k)
                ratios.push_back(ns->second[k] / plain->second[k]);
        return ratios;
    }
    static std::string Spread(std::vector<double> values, const char* unit)
    {
        if (values.empty())
            return "-";
        std::sort(values.begin(), values.end());
        std::size_t n = values.size();
        double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
        char text[80];
        std::snprintf(text, sizeof(text), "%.3f%s / %.3f%s / %.3f%s", values.front(), unit, median, unit, values.back(), unit);
        return text;
    }

    std::map<std::string, std::vector<double>> m_nsPerElement;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    desktop::Session session;
    HINSTANCE library = LoadLibrary("VOSKDLL");
    if (library < HINSTANCE_ERROR) {
        std::fprintf(stderr, "sumofpos_bench: cannot load VOSKDLL\n");
        return 1;
    }
    g_sumofpos = reinterpret_cast<SumOfPositives>(reinterpret_cast<void (*)()>(GetProcAddress(library, "SUMOFPOS")));
    PerElementReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    FreeLibrary(library);
    benchmark::Shutdown();
    return 0;
}
