/*
 * Turns a recipe into 16-bit samples by running sox once per layer. Synthesize walks the
 * statements, adds up what RunSox returns in floating point and lets Master trim and scale the
 * sum. MakeSound wraps the samples in a WAV file, while tunes call Synthesize with a sample rate
 * of their own.
 */
#include "tools/makedata/sounds/sound_rule.h"

#include "tools/formats/wav_writer.h"
#include "tools/makedata/sounds/text_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Signal = std::vector<float>;

constexpr int EffectSampleRate = 22'050;
constexpr int SynthesisRate = 96'000;  // high, so that saws and squares don't alias
constexpr int LongestSeconds = 12;
constexpr int DefaultPeakDecibels = -3;

std::string SoxCommand(const Words& effects, int sampleRate)
{
    // -R makes sox's random numbers repeat from build to build, -n starts from no input, and f32
    // matches the floats that RunSox reads.
    std::string command = fmt::format("sox -R -V2 -r {} -c 1 -n -r {} -t f32 -", SynthesisRate, sampleRate);
    for (const std::string& word : effects) {
        // The words stand in single quotes for the shell, and a quote inside would end them early.
        if (word.find('\'') != std::string::npos)
            throw SourceError("a recipe cannot hold a quote");
        command += fmt::format(" '{}'", word);
    }
    return command;
}

Signal RunSox(const Words& effects, int sampleRate)
{
    std::FILE* sox = popen(SoxCommand(effects, sampleRate).c_str(), "re");
    if (!sox)
        throw SourceError("cannot start sox");
    Signal layer(static_cast<size_t>(LongestSeconds * sampleRate));
    const size_t length = std::fread(layer.data(), sizeof(float), layer.size(), sox);
    const int status = pclose(sox);
    // A full buffer counts as too long, even at exactly 12 seconds. It is tested before the
    // status, because sox may also fail when its pipe closes early.
    if (length == layer.size())
        throw SourceError(fmt::format("the layer lasts longer than {} seconds", LongestSeconds));
    if (status != 0)
        throw SourceError("sox refuses the layer");
    layer.resize(length);
    return layer;
}

void MixInto(Signal& mix, const Signal& layer)
{
    mix.resize(std::max(mix.size(), layer.size()));
    std::transform(layer.begin(), layer.end(), mix.begin(), mix.begin(), std::plus());
}

std::vector<int16_t> Master(Signal mix, int peakDecibels)
{
    constexpr float Inaudible = 0.002f;  // of the peak

    float peak = 0;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    // An empty mix ends here too. A peak above 0 makes the trimming loop stop at the loudest
    // sample at the latest.
    if (peak == 0)
        throw SourceError("the sound is silent");
    while (std::abs(mix.back()) < peak * Inaudible)
        mix.pop_back();

    // At -3 dB the loudest sample lands on 32767 * 0.708, about 23197, however many layers were
    // added.
    const double gain = INT16_MAX * std::pow(10.0, peakDecibels / 20.0) / peak;
    std::vector<int16_t> samples;
    for (const float sample : mix)
        samples.push_back(static_cast<int16_t>(std::lround(sample * gain)));
    return samples;
}

}  // namespace

std::vector<int16_t> Synthesize(const Source& recipe, int sampleRate)
{
    Signal mix;
    int peakDecibels = DefaultPeakDecibels;
    ForEachStatement(recipe, [&](const Words& words) {
        // The level is applied after the last statement, so `peak` may stand anywhere, and the
        // last one counts.
        if (words.front() == "peak")
            peakDecibels = ParseInteger(words.back(), -60, -1);
        else
            MixInto(mix, RunSox(words, sampleRate));
    });
    return Master(std::move(mix), peakDecibels);
}

DataFiles MakeSound(const Source& source)
{
    return {{source.Beside(source.Stem() + ".wav"), WriteWav(Synthesize(source, EffectSampleRate), EffectSampleRate)}};
}
