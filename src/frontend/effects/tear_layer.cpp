#include "frontend/effects/tear_layer.h"

#include "engine/graphics/draw_target.h"
#include "engine/graphics/image.h"

#include <span>

namespace {

// The end that is uncovered is cleared before the move, so the first step takes a double bite out of a row.
void ShiftLeft(std::span<Pixel> row, int32_t shift)
{
    std::fill(row.end() - shift, row.end(), Pixel{0});
    std::copy(row.begin() + shift, row.end(), row.begin());
}

void ShiftRight(std::span<Pixel> row, int32_t shift)
{
    std::fill_n(row.begin(), shift, Pixel{0});
    std::copy_backward(row.begin(), row.end() - shift, row.end());
}

}  // namespace

SKTearLayer::SKTearLayer(CImage& picture, int32_t bandShift, int32_t bandHeight)
    : CLayer(LAYER_INVALIDATE_ON_ORIGIN | LAYER_SIZED_BY_GROUP | LAYER_ORIGIN_FOLLOWS_SCROLL), picture(picture),
      bandShift(std::clamp(bandShift, 0, picture.width / 2)), bandHeight(bandHeight)
{}

// All of the frame is drawn again, as it still holds the layers above this one.
void SKTearLayer::Arm()
{
    armed = true;
    Invalidate();
}

void SKTearLayer::Step()
{
    if (!tearing)
        return;

    ++bandStep;
    if (bandShift > 0 && bandHeight > 0)
        ShiftBands();
    Invalidate();
}

void SKTearLayer::Stop()
{
    armed = false;
    tearing = false;
}

void SKTearLayer::Draw(const DrawTarget& target)
{
    if (!std::exchange(armed, false) || picture.width != width || picture.height != height)
        return;

    for (int32_t row = 0; row < height; ++row)
        std::copy_n(target.At(0, row), width, &picture.At(0, row));
    bandStep = 0;
    tearing = true;
}

void SKTearLayer::ShiftBands()
{
    const int32_t movingPairs = std::min(picture.height / 2 / bandHeight, bandStep + 1);
    for (int32_t row = 0; row < movingPairs * 2 * bandHeight; ++row) {
        const std::span pixels(&picture.At(0, row), static_cast<size_t>(picture.width));
        if (row / bandHeight % 2 == 0)
            ShiftLeft(pixels, 2 * bandShift);
        else
            ShiftRight(pixels, 2 * bandShift);
    }
}
