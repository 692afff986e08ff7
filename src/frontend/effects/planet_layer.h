#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/layer.h"

#include <array>

// A rippling, textured disc with a dark rim that grows from nothing until it fills the layer, or shrinks away. Each
// draw paints only every other row, and a small disc only every other pixel of those. The layer must stand at the top
// left of its group.
class SKPlanetLayer final : public CLayer {
public:
    static constexpr int32_t TextureSide = 512;

    SKPlanetLayer();

    // With an image of another size the planet is black.
    void SetTexture(ImageRef image);

    void StartGrow();
    void StartShrink();

    // Both return true, and do nothing, once the end has been reached.
    bool GrowStep();
    bool ShrinkStep();

    void Draw(const DrawTarget& target) override;

private:
    // Where a pixel lies as seen from the centre.
    struct Bearing {
        int8_t x = 0;  // of the unit vector, times 128
        int8_t y = 0;
        uint16_t distance = 0;  // 256 for 120 pixels
    };

    static Bearing BearingOf(int32_t dx, int32_t dy);

    void Resize(int32_t newSize);
    void BuildTables();
    Pixel Shade(int32_t column, int32_t row) const;

    Buffer<Bearing> bearings;  // one for each pixel
    int32_t tableWidth = 0;
    int32_t tableHeight = 0;
    int32_t size = 0;
    ImageRef texture;
    std::array<int32_t, 512> waves;  // how far the texture is pushed outward, in texels
    bool oddRows = false;
};
