#include "tools/formats/wav_writer.h"

namespace {

void AppendChunk(ByteWriter& file, std::string_view type, const ByteWriter& body)
{
    file.Text(type).U32(body.Size()).Append(body.Result());
}

}  // namespace

Bytes WriteWav(std::span<const int16_t> samples, int32_t rate)
{
    constexpr int32_t Pcm = 1;
    constexpr int32_t Channels = 1;
    constexpr int32_t SampleSize = sizeof(int16_t);

    ByteWriter format;
    format.U16(Pcm).U16(Channels).U32(rate).U32(rate * SampleSize).U16(SampleSize).U16(8 * SampleSize);

    ByteWriter data;
    for (const int16_t sample : samples)
        data.U16(sample);

    ByteWriter wave;
    wave.Text("WAVE");
    AppendChunk(wave, "fmt ", format);
    AppendChunk(wave, "data", data);

    ByteWriter file;
    AppendChunk(file, "RIFF", wave);
    return file.Result();
}
