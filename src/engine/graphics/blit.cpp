/*
 * Draws a sprite onto a target in one of four ways, chosen by its zoom flags. Each way works out
 * where the image lands and which part is visible, then hands both to DrawRows, which pairs a
 * sampler that yields source pixels row by row with a blender that writes them. Upright sprites
 * are placed by their grab point, turned ones around their center. Drawing can change the sprite,
 * as DrawRows may clear its ALPHA_PIXEL flag.
 */
#include "engine/graphics/blit.h"

#include "engine/graphics/draw_target.h"
#include "engine/graphics/frame_samplers.h"
#include "engine/graphics/layer.h"
#include "engine/graphics/sprite.h"

#include <algorithm>
#include <span>

namespace {

Extent PositionInTarget(const CSprite& sprite, const BlitClip& clip)
{
    return {int64_t{sprite.GetX()} - clip.offsetX, int64_t{sprite.GetY()} - clip.offsetY};
}

// Clamps each edge on its own, so an image wholly outside gives an area with no width or no
// height. With a clip from 0 to 100, a corner at -20 and a width of 50 give 0 to 30.
Rect ClippedArea(Extent corner, Extent size, const Rect& clip)
{
    if (clip.IsEmpty())
        return {};

    const auto column = [&](int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x, clip.left, clip.right)); };
    const auto row = [&](int64_t y) { return static_cast<int32_t>(std::clamp<int64_t>(y, clip.top, clip.bottom)); };
    return {column(corner.x), row(corner.y), column(corner.x + size.x), row(corner.y + size.y)};
}

// The area must not be empty, as its pixel count divides the sum. The shifts weigh the channels:
// red 20, green 40 and blue 20 add 160 each, a mean of 160, which isn't dark.
bool IsDark(const DrawTarget& target, const Rect& area)
{
    int64_t sum = 0;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        for (const Pixel pixel : std::span(target.At(area.left, y), static_cast<size_t>(area.Width())))
            sum += (RedOf(pixel) << 3) + (GreenOf(pixel) << 2) + (BlueOf(pixel) << 3);
    }
    return sum / (int64_t{3} * area.Width() * area.Height()) < 128;
}

BlitFlags ResolveDynamic(BlitFlags flags, const DrawTarget& target, const Rect& area)
{
    if (!(flags & BLT_DYNAMIC))
        return flags;
    return (flags & ~(BLT_LIGHTEN | BLT_DARKEN)) | (IsDark(target, area) ? BLT_LIGHTEN : BLT_DARKEN);
}

SourceFrame FrameOf(const CSprite& sprite)
{
    const CImage& image = sprite.GetImage();
    return {.pixels = &image.pixels[sprite.GetFrameOffset()],
            .weights = sprite.GetFlags() & ALPHA_PIXEL ? &image.alpha[sprite.GetFrameOffset()] : nullptr,
            .width = sprite.GetWidth(),
            .height = sprite.GetHeight(),
            .flags = sprite.GetFlags(),
            .alpha = sprite.GetAlpha(),
            .zoom = sprite.GetZoom(),
            .angle = sprite.GetAngle()};
}

// `anchor` is the point of the target from which the sampler counts.
template <typename Sampler>
void DrawRows(const DrawTarget& target, CSprite& sprite, Extent anchor, const Rect& area)
{
    // FrameOf points into image.alpha when this flag is set, so it must go first for an image
    // without alpha.
    if (sprite.GetDefinition() && !sprite.GetImage().HasAlpha())
        sprite.SetFlags(sprite.GetFlags() & ~ALPHA_PIXEL);
    // Also keeps IsDark from dividing by zero.
    if (area.IsEmpty() || ((sprite.GetFlags() & ALPHA_LAYER) && sprite.GetAlpha() == 0))
        return;

    const SourceFrame frame = FrameOf(sprite);
    // The brightness is measured before the first row changes the target.
    const RowBlender blender(Sampler::BlendFlags(ResolveDynamic(frame.flags, target, area)), frame.alpha);
    Sampler sampler(frame, anchor, area);
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const SampledRow row = sampler.Row(y);
        blender.Draw(target.At(row.left, y), row.source, row.count);
    }
}

template <typename Sampler>
void DrawUpright(const DrawTarget& target, CSprite& sprite, const BlitClip& clip, Extent size)
{
    const Extent position = PositionInTarget(sprite, clip);
    const Extent grab = GrabPoint(sprite.GetFlags(), size);
    const Extent corner{position.x - grab.x, position.y - grab.y};
    DrawRows<Sampler>(target, sprite, corner, ClippedArea(corner, size, clip.area));
}

}  // namespace

// Subtracting the offset turns a sprite's position into one in the target: a layer at 100 with its
// origin at 30 has the offset -70, so a sprite at 50 lands at 120.
BlitClip LayerBlitClip(const CLayer& layer, const DrawTarget& target)
{
    return {layer.GetOriginX() - layer.GetX(), layer.GetOriginY() - layer.GetY(),
            Intersect(layer.GetRect(), target.clip)};
}

void BlitSprite(const DrawTarget& target, CSprite& sprite, const BlitClip& clip)
{
    // Another combination of zoom bits draws nothing.
    switch (sprite.GetFlags() & ZoomModeMask) {
    case 0: return BlitPlain(target, sprite, clip);
    case RZ_ZOOMED: return BlitZoomed(target, sprite, clip);
    case RZ_HQZOOMED: return BlitZoomedHQ(target, sprite, clip);
    case RZ_ROTOZOOMED: return BlitRotoZoomed(target, sprite, clip);
    }
}

void BlitPlain(const DrawTarget& target, CSprite& sprite, const BlitClip& clip)
{
    DrawUpright<PlainSampler>(target, sprite, clip, {sprite.GetWidth(), sprite.GetHeight()});
}

void BlitZoomed(const DrawTarget& target, CSprite& sprite, const BlitClip& clip)
{
    DrawUpright<NearestSampler>(target, sprite, clip, ZoomedSize(sprite));
}

void BlitZoomedHQ(const DrawTarget& target, CSprite& sprite, const BlitClip& clip)
{
    DrawUpright<AveragingSampler>(target, sprite, clip, ZoomedSize(sprite));
}

void BlitRotoZoomed(const DrawTarget& target, CSprite& sprite, const BlitClip& clip)
{
    const Extent center = PositionInTarget(sprite, clip);
    const Extent reach = TurnedReach(sprite);
    // A reach of 40 around a center at 100 covers 60 to 140 before clipping.
    const Rect area = ClippedArea({center.x - reach.x, center.y - reach.y}, {2 * reach.x, 2 * reach.y}, clip.area);
    DrawRows<RotatingSampler>(target, sprite, center, area);
}
