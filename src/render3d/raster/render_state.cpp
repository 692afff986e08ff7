/*
 * Defines the state that the drawing code shares and gives it its starting values in InitRenderer,
 * after which FrameTarget must be set before anything is drawn.
 */
#include "render3d/raster/render_state.h"

#include "render3d/models/model.h"
#include "render3d/models/texture.h"

namespace {

constexpr Rect InitialClipRect{10, 10, 630, 470};

}  // namespace

Rect ClipRect = InitialClipRect;
Pixel* FrameTarget = nullptr;
std::array<uint16_t, ScreenWidth * ScreenHeight> ZBuffer;
std::array<int32_t, 3> PlasmaPhases;
uint32_t RadarFrameCounter = 0;

void InitRenderer()
{
    ClipRect = InitialClipRect;
    FrameTarget = nullptr;
    ZBuffer.fill(FarthestDepth);
    PlasmaPhases = {};
    RadarFrameCounter = 0;
    FreeModels();
    FreeTextures();
}
