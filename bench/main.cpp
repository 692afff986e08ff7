#include "bench/figure.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

using Run = benchmark::BenchmarkReporter::Run;
using Runs = std::map<std::string, Run>;

struct Figure {
    std::string name;
    double target;
    std::function<std::optional<double>(const Runs&)> measure;  // nothing when its benchmarks were filtered out
};

std::vector<Figure>& Figures()
{
    static std::vector<Figure> figures;
    return figures;
}

double SecondsPerIteration(const Run& run)
{
    return run.cpu_accumulated_time / static_cast<double>(run.iterations);
}

// Prints as usual and keeps the fastest repetition of each benchmark, which is the one least disturbed.
class KeepingReporter final : public benchmark::ConsoleReporter {
public:
    KeepingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                Keep(run);
        }
    }

    const Runs& Fastest() const { return fastest; }

private:
    void Keep(const Run& run)
    {
        Run& kept = fastest.try_emplace(run.run_name.function_name, run).first->second;
        if (SecondsPerIteration(run) < SecondsPerIteration(kept))
            kept = run;
    }

    Runs fastest;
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

}  // namespace

RatioFigure::RatioFigure(std::string name, std::string ours, std::string peer, double target)
{
    Figures().push_back({std::move(name), target, [=](const Runs& runs) -> std::optional<double> {
                             if (!runs.contains(ours) || !runs.contains(peer))
                                 return std::nullopt;
                             return SecondsPerIteration(runs.at(ours)) / SecondsPerIteration(runs.at(peer));
                         }});
}

CounterFigure::CounterFigure(std::string name, std::string source, double target)
{
    Figures().push_back({name, target, [=](const Runs& runs) -> std::optional<double> {
                             if (!runs.contains(source))
                                 return std::nullopt;
                             return runs.at(source).counters.at(name).value;
                         }});
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    fmt::print("\n{:<16} {:>10} {:>10}\n", "figure", "measured", "at most");
    for (const Figure& figure : Figures()) {
        if (const auto value = figure.measure(reporter.Fastest()))
            fmt::print("{:<16} {:>10.3f} {:>10}{}\n", figure.name, *value, figure.target,
                       *value > figure.target ? "  missed" : "");
    }
}
