#pragma once

#include "engine/graphics/layer.h"
#include "engine/graphics/pixel.h"

// Has no picture of its own: it tints whatever the layers below have drawn toward one colour. Black darkens.
class CFadeLayer final : public CLayer {
public:
    static constexpr int32_t MaxLevel = 32;

    CFadeLayer();

    void SetColor(Pixel newColour);
    Pixel GetColor() const { return colour; }

    // From 0 (no effect) to MaxLevel (nothing but the colour); any other level is clamped.
    void SetLevel(int32_t newLevel);
    int32_t GetLevel() const { return level; }

    void Draw(const DrawTarget& target) override;

private:
    void InvalidateGroup();

    Pixel colour = 0;
    int32_t level = 0;
};
