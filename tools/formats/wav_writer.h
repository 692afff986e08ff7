#pragma once

#include "tools/formats/byte_writer.h"

// A mono WAV file of 16-bit samples.
Bytes WriteWav(std::span<const int16_t> samples, int32_t rate);
