/*
 * Wraps the samples as uncompressed 16-bit mono sound in a RIFF file: a format chunk and a data
 * chunk, both inside the outer WAVE chunk.
 */
#include "tools/formats/wav_writer.h"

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

    return ByteWriter().Chunk("RIFF", ByteWriter().Text("WAVE").Chunk("fmt ", format).Chunk("data", data)).Result();
}
