#pragma once

#include <string>

// The figures that the run ends with. Each is declared beside its benchmarks, as a constant at namespace scope.

// The time of the benchmark `ours` divided by that of the benchmark `peer`, both from the same run.
struct RatioFigure {
    RatioFigure(std::string name, std::string ours, std::string peer, double target);
};

// What a function measures by itself. It is called once, before any benchmark has left its traces in the process.
struct MeasuredFigure {
    MeasuredFigure(std::string name, double (*measure)(), double target);
};

// The benchmark that copies one 480 x 640 frame with memcpy: the yardstick of figures without a peer.
constexpr const char* FrameCopyBenchmark = "FrameCopy";
