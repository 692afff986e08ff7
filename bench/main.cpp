// Runs the benchmarks and ends with one line for each figure. With --benchmark_filter, which also matches the names of
// measured figures, only the chosen ones appear.

#include "bench/figure.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace {

// Whatever else the machine does only ever adds time. So each benchmark runs often and briefly, shuffled among the
// others, and its fastest repetition counts. Flags on the command line win over these.
constexpr const char* DefaultFlags[] = {
    "--benchmark_repetitions=40",
    "--benchmark_min_time=0.05",
    "--benchmark_enable_random_interleaving=true",
};

struct Figure {
    std::string name;
    double target;
    std::string ours{};
    std::string peer{};
    double (*measure)() = nullptr;
    std::optional<double> value{};
};

std::vector<Figure>& Figures()
{
    static std::vector<Figure> figures;
    return figures;
}

// Prints and keeps the fastest repetition of each benchmark, or else one that has failed.
class FastestReporter final : public benchmark::ConsoleReporter {
public:
    FastestReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        if (runs.front().run_type != Run::RT_Iteration)
            return;

        const Run& run = *std::ranges::min_element(
            runs, {}, [](const Run& r) { return r.error_occurred ? 0 : r.GetAdjustedCPUTime(); });
        ConsoleReporter::ReportRuns({run});
        if (run.error_occurred)
            failed = true;
        else
            seconds[run.run_name.function_name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }

    std::optional<double> Ratio(const std::string& ours, const std::string& peer) const
    {
        if (!seconds.contains(ours) || !seconds.contains(peer))
            return std::nullopt;
        return seconds.at(ours) / seconds.at(peer);
    }

    bool HasFailed() const { return failed; }

private:
    std::map<std::string, double> seconds;  // of one iteration
    bool failed = false;
};

void FrameCopy(benchmark::State& state)
{
    constexpr size_t FrameBytes = 614'400;
    const std::vector<char> from(FrameBytes, 1);
    std::vector<char> to(FrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), FrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy);

void ReadFlags(int argc, char** argv)
{
    static std::vector<char*> arguments{argv[0]};
    for (const char* flag : DefaultFlags)
        arguments.push_back(const_cast<char*>(flag));
    arguments.insert(arguments.end(), argv + 1, argv + argc);

    auto count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

bool IsChosen(const Figure& figure)
{
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter.find(figure.name) != std::string::npos;
}

void PrintFigures()
{
    fmt::print("\n{:<16} {:>10} {:>10}\n", "figure", "measured", "at most");
    for (const Figure& figure : Figures()) {
        if (figure.value)
            fmt::print("{:<16} {:>10.3f} {:>10}{}\n", figure.name, *figure.value, figure.target,
                       *figure.value > figure.target ? "  missed" : "");
    }
}

}  // namespace

RatioFigure::RatioFigure(std::string name, std::string ours, std::string peer, double target)
{
    Figures().push_back({.name = std::move(name), .target = target, .ours = std::move(ours), .peer = std::move(peer)});
}

MeasuredFigure::MeasuredFigure(std::string name, double (*measure)(), double target)
{
    Figures().push_back({.name = std::move(name), .target = target, .measure = measure});
}

int main(int argc, char** argv)
{
    ReadFlags(argc, argv);
    for (Figure& figure : Figures()) {
        if (figure.measure && IsChosen(figure))
            figure.value = figure.measure();
    }

    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (Figure& figure : Figures()) {
        if (!figure.measure)
            figure.value = reporter.Ratio(figure.ours, figure.peer);
    }

    PrintFigures();
    return reporter.HasFailed() ? 1 : 0;
}
