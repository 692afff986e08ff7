#pragma once

#include "engine/graphics/fade_layer.h"

#include <cstdint>

// A tint over the whole battle, such as the flash of a hit, that wears off by itself.
class FadeOverlay : public Pooled {
public:
    explicit FadeOverlay(CLayerGroup& group);

    void Flash(Pixel color, int32_t level, int32_t ticksPerLevel);
    void FadeStep();

private:
    CFadeLayer Fade;
    int32_t FadeCounter = 0;  // runs on from one flash to the next
    int32_t FadeTicksPerLevel = 0;
};
