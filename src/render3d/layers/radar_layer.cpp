/*
 * Turns the contacts of a scene into blips and plots them from the most remote to the nearest, so
 * that near ones end up on top. BlipOf derives size, colour and sorting key from a contact's
 * point, and PlaceOf maps the unit direction onto the frame sprite. The frame counter that times
 * the blinking is shared state, and it advances even when nothing is drawn.
 */
#include "render3d/layers/radar_layer.h"

#include "engine/graphics/sprite.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/scene.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int32_t LargestBlip = 6;
constexpr int32_t BlipInsets[LargestBlip][LargestBlip] = {
    {0}, {0, 0}, {1, 0, 1}, {1, 0, 0, 1}, {2, 1, 0, 1, 2}, {2, 1, 0, 0, 1, 2},
};

constexpr int64_t LargestContact = 5;
constexpr int64_t DistancePerSize = ToFixed(15.625);
constexpr int64_t BehindPenalty = ToFixed(1562.5);  // puts what is behind under what is ahead
constexpr uint32_t BlinkFrames = 8;
constexpr int32_t ReachPercent = 90;

struct Blip {
    Vec3 direction;
    int64_t remoteness;
    Pixel color;
    int32_t size;
};

Blip BlipOf(const RadarInfo& contact)
{
    Vec3L direction = Vec3L::FromVec3(contact.point);
    const int64_t distance = direction.Normalize();
    // A size is lost for every 15.625 units and one gained for every half unit of radius. Radius 1
    // at distance 100 gives 5 + 2 - 6 = 1; at 125 it gives -1, which draws nothing.
    const int64_t size = std::min(LargestContact, LargestContact + (contact.radius >> 15) - distance / DistancePerSize);

    Blip blip{Vec3::FromVec3L(direction), distance, contact.color, static_cast<int32_t>(size)};
    if (direction.z < 0) {
        blip.remoteness += BehindPenalty;
        blip.color = Halved(blip.color);
    }
    if (contact.isTarget && RadarFrameCounter / BlinkFrames % 2 != 0)
        blip.color = Halved(blip.color);
    return blip;
}

// Along one axis of the radar's frame.
int32_t PlaceOf(Fixed direction, int32_t frameStart, int32_t frameSize)
{
    // A whole number times a 16.16 direction gives whole pixels. A frame of 100 starting at 20 has
    // its centre at 70 and reaches from 25 to 115.
    return frameStart + frameSize / 2 + FixedMul(frameSize / 2 * ReachPercent / 100, direction);
}

}  // namespace

void CRadarLayer::Draw(const DrawTarget& /*target*/)
{
    ++RadarFrameCounter;
    if (!frameSprite || !IsVisible() || !scene.GetCamera())
        return;

    std::vector<Blip> blips;
    // A contact in the camera's background colour gets no blip.
    for (const RadarInfo& contact : scene.GetRadarContacts()) {
        if (contact.color != scene.GetCamera()->BackgroundColor)
            blips.push_back(BlipOf(contact));
    }
    std::ranges::stable_sort(blips, std::greater(), &Blip::remoteness);

    for (const Blip& blip : blips) {
        DrawRadarBlip(PlaceOf(blip.direction.x, frameSprite->GetX(), frameSprite->GetWidth()),
                      PlaceOf(blip.direction.y, frameSprite->GetY(), frameSprite->GetHeight()), blip.color, blip.size);
    }
}

void DrawRadarBlip(int32_t x, int32_t y, Pixel color, int32_t size)
{
    if (size > LargestBlip)
        return;

    // A size of 0 or less never enters the loop, so the table is not indexed with it. Size 5 has
    // rows of 1, 3, 5, 3 and 1 pixels.
    for (int32_t row = 0; row < size; ++row) {
        const int32_t inset = BlipInsets[size - 1][row];
        for (int32_t column = inset; column < size - inset; ++column)
            PlotPixel(x + column, y + row, color);
    }
}
