#pragma once

#include "engine/graphics/layer.h"
#include "engine/graphics/pixel.h"
#include "render3d/layers/view_layer.h"

#include <cstdint>

class CSprite;
class G3DScene;

// Shows the direction of each of a scene's contacts as a blip within the radar's frame: larger when near, dimmer when
// behind, blinking when it is the target. It draws into the frame and the clip that the scene left.
// The scene and the frame sprite are borrowed.
class CRadarLayer final : public ViewLayer<CLayer> {
public:
    explicit CRadarLayer(const G3DScene& scene) : ViewLayer(LAYER_INVALIDATE_ON_ORIGIN), scene(scene) {}

    // Nothing is drawn without one.
    void SetFrameSprite(const CSprite* sprite) { frameSprite = sprite; }

    void Draw(const DrawTarget& target) override;

private:
    const G3DScene& scene;
    const CSprite* frameSprite = nullptr;
};

// A round spot of 1 to 6 pixels with its top left at (x, y). Any other size draws nothing.
void DrawRadarBlip(int32_t x, int32_t y, Pixel color, int32_t size);
