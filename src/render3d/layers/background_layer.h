#pragma once

#include "engine/graphics/sprite_layer.h"
#include "render3d/background/background.h"
#include "render3d/layers/view_layer.h"

#include <cstdint>

// The lowest layer of a view into space: it paints the background and then its pictures, anew in every frame.
// The camera is borrowed; without one the layer only clears the depth buffer.
class CBackgroundLayer final : public ViewLayer<CSpriteLayer> {
public:
    CBackgroundLayer(const G3DCamera* camera, uint32_t backgroundFlags);

    void Update() override { Invalidate(); }
    void Draw(const DrawTarget& target) override;

    // The two colours of the gradient, with channels of 0 to 255.
    void SetFogColors(int32_t red1, int32_t green1, int32_t blue1, int32_t red2, int32_t green2, int32_t blue2);

    G3DBackground& GetBackground() { return background; }

private:
    const G3DCamera* camera;
    G3DBackground background;
};
