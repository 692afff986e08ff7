/*
 * Draws what goes with a ship's mesh: brackets that mark it from afar, blinking lights and engine
 * trails, and also supplies its radar entry. Draw puts down the brackets and then the mesh, while
 * DrawLights is a separate entry point for the sprites. The light effects are built on first use
 * and then shared by the lights of one object, so each light sets its own position before it
 * draws.
 */
#include "objects/skobject.h"

#include "game/scene.h"
#include "objects/player.h"
#include "objects/screen_bearing.h"
#include "objects/sprite_effect.h"
#include "objects/sprite_triple.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"

#include <algorithm>

namespace {

constexpr int32_t SmallestBracket = 4;  // pixels from the centre
constexpr int32_t BracketArm = 3;

constexpr int32_t LightScale = 2 * SpriteEffect::UnitScale;
constexpr int32_t TrailLength = 11;
constexpr int32_t TrailTaper = 42;  // of scale, from one sprite to the next

void DrawBrackets(Point centre, int32_t halfSize, uint32_t depth, Pixel color)
{
    for (const int32_t sideX : {-1, 1}) {
        for (const int32_t sideY : {-1, 1}) {
            const int32_t x = centre.x + sideX * halfSize;
            const int32_t y = centre.y + sideY * halfSize;
            for (int32_t inward = 0; inward < BracketArm; ++inward) {
                // The arms run inward from each corner. With a half size of 4 the left arm covers
                // x offsets -4 to -2 and the right one 2 to 4, which leaves a gap of three pixels.
                PlotDepthTested(x - sideX * inward, y, depth, color);
                PlotDepthTested(x, y - sideY * inward, depth, color);
            }
        }
    }
}

// False while there are no sprites to draw with.
bool PrepareLight(std::unique_ptr<SpriteEffect>& effect, std::unique_ptr<SpriteTriple>& sprites, Fixed size,
                  const G3DCamera& camera)
{
    // Moving the sprites out leaves their pointer null, so later calls reuse the effect until
    // newly loaded sprites arrive and replace it.
    if (sprites)
        effect = std::make_unique<SpriteEffect>(std::move(sprites), EffectAnchor{}, size, LightScale, &camera);
    return effect != nullptr;
}

}  // namespace

void SKObject::Draw(G3DScene& scene, G3DCamera& camera)
{
    if (!Valid || !RenderObject)
        return;

    const SKPlayer* player = Scene.Player;
    if (player && player->Hull >= 0 && player->GetTarget() != this && !Exploding)
        DrawDistantMarker(camera);
    G3DMeshObject::Draw(scene, camera);
}

std::optional<RadarInfo> SKObject::GetRadarInfo() const
{
    if (RadarColor == 0 || !IsInRange() || Exploding)
        return std::nullopt;
    return RadarInfo{GetCentre(), RadarColor, Radius};
}

// Four small corners keep an object in sight when its model has shrunk to a dot.
void SKObject::DrawDistantMarker(const G3DCamera& camera) const
{
    const Pixel color = Halved(RadarColor);
    const std::optional<ScreenBearing> bearing = ScreenBearing::Of(Position, camera);
    if (color == 0 || !bearing || !bearing->IsAhead)
        return;

    const Point spot = bearing->Spot;
    const Rect& view = camera.Viewport;
    if (spot.x == view.left || spot.x == view.right || spot.y == view.top || spot.y == view.bottom)
        return;

    if (const std::optional<int32_t> halfSize = bearing->MarkerHalfSize(Radius)) {
        // The depth test uses the near side of the object, so a depth of 1000 and a radius of 300
        // test at 700. Inside the radius the difference would be negative, hence the floor of 0.
        const uint32_t depth = ToDepth(std::max(0, bearing->Depth - Radius));
        DrawBrackets(spot, std::max(*halfSize, SmallestBracket), depth, color);
    }
}

void SKObject::DrawLights(G3DCamera& camera)
{
    if (!Valid || !RenderObject)
        return;

    if (BlinkNum != 0 && PrepareLight(BlinkEffect, BlinkSprites, BlinkRadius, camera))
        DrawBlinkLights(camera);
    if (BurstNum != 0 && Speed != 0 && System != 0 && PrepareLight(BurstEffect, BurstSprites, BurstRadius, camera))
        DrawEngineBursts(camera);
}

void SKObject::DrawBlinkLights(G3DCamera& camera)
{
    for (int32_t light = 0; light < BlinkNum; ++light) {
        BlinkEffect->Position = ToWorld(BlinkPos[light]);
        // Above FullyLit the timer is counting down a pause and the light is dark. From there down
        // it doubles as the alpha, so a flash begins at its brightest and fades.
        BlinkEffect->Alpha = BlinkTimer[light] <= FullyLit ? BlinkTimer[light] : 0;
        BlinkEffect->Draw(Scene, camera);
    }
}

// Each engine is a bright spot with a tapering row of sprites behind it.
void SKObject::DrawEngineBursts(G3DCamera& camera)
{
    SpriteEffect& glow = *BurstEffect;
    glow.Alpha = FullyLit;
    const Vec3 backwards = Orientation * Vec3{0, 0, -(BurstRadius >> 4)};

    for (int32_t engine = 0; engine < BurstNum; ++engine) {
        glow.Position = ToWorld(BurstPos[engine]);
        glow.Scale = LightScale;
        glow.Draw(Scene, camera);

        for (int32_t puff = 0; puff < TrailLength; ++puff) {
            // The first puff is drawn at the engine itself at UnitScale, as the position moves
            // only after each draw. The eleventh is 420 smaller in scale.
            glow.Scale = SpriteEffect::UnitScale - puff * TrailTaper;
            glow.Draw(Scene, camera);
            glow.Position += backwards;
        }
    }
}
