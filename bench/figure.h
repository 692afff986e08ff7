#pragma once

#include <string>

// The figures that the run ends with. Each is declared beside its benchmarks, as a constant at namespace scope.

// The time of the benchmark `ours` divided by that of the benchmark `peer`, both from the same run.
struct RatioFigure {
    RatioFigure(std::string name, std::string ours, std::string peer, double target);
};

// The value of the counter called `name` that the benchmark `source` sets.
struct CounterFigure {
    CounterFigure(std::string name, std::string source, double target);
};

// The benchmark that copies one 480 x 640 frame with memcpy: the yardstick of figures without a peer.
constexpr const char* FrameCopyBenchmark = "FrameCopy";
