/*
 * Paints the background into the target first and the sprites after it, since the other order
 * could cover the pictures.
 */
#include "render3d/layers/background_layer.h"

#include "engine/graphics/draw_target.h"

CBackgroundLayer::CBackgroundLayer(const G3DCamera* camera, uint32_t backgroundFlags)
    : camera(camera), background(*this, backgroundFlags)
{}

void CBackgroundLayer::Draw(const DrawTarget& target)
{
    background.Render(target.pixels, camera);
    CSpriteLayer::Draw(target);
}

void CBackgroundLayer::SetFogColors(int32_t red1, int32_t green1, int32_t blue1, int32_t red2, int32_t green2,
                                    int32_t blue2)
{
    // Channels wrap instead of saturating: 256 becomes 0, not 255.
    background.SetGradientColors(RgbToPixel(red1 & 0xFF, green1 & 0xFF, blue1 & 0xFF),
                                 RgbToPixel(red2 & 0xFF, green2 & 0xFF, blue2 & 0xFF));
}
