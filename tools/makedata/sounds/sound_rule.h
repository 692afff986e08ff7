#pragma once

#include "tools/makedata/source.h"

// Plays a recipe through sox. Each statement is a chain of sox effects that makes one layer; the layers are mixed and
// brought to the level that a statement `peak <dB>` names, so the result never clips.
std::vector<int16_t> Synthesize(const Source& recipe, int sampleRate);

DataFiles MakeSound(const Source& source);
