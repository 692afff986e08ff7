/*
 * Encodes an image once, on construction, into runs of opaque and transparent pixels, and replays
 * them on each draw. Draw tracks the position in the pixel stream and hands the opaque runs to
 * DrawRun, which splits them at row ends and clips them.
 */
#include "render3d/layers/rle_image_layer.h"

#include "engine/graphics/draw_target.h"
#include "engine/graphics/image_cache.h"

#include <algorithm>
#include <vector>

namespace {

// The image is one stream of pixels, row after row. A word below SkipFlag counts the pixels that follow it; one with
// the flag counts transparent pixels.
constexpr uint16_t SkipFlag = 0x8000;
constexpr uint16_t EndOfRuns = 0xFFFF;
// One short of what 15 bits can hold: a transparent run of 0x7FFF pixels would be written as
// 0xFFFF and read as the end. Longer runs are split, 40000 pixels into 32766 and 7234.
constexpr ptrdiff_t LongestRun = EndOfRuns - SkipFlag - 1;

Buffer<uint16_t> Encode(const Buffer<Pixel>& pixels)
{
    std::vector<uint16_t> words;
    for (const Pixel* first = pixels.begin(); first != pixels.end();) {
        const bool transparent = *first == ColorKey;
        const Pixel* const last = std::find_if(first, first + std::min(pixels.end() - first, LongestRun),
                                               [=](Pixel pixel) { return (pixel == ColorKey) != transparent; });
        // Three transparent pixels and two opaque ones become 0x8003, 2, the two pixels, and then
        // EndOfRuns.
        words.push_back(static_cast<uint16_t>((last - first) | (transparent ? SkipFlag : 0)));
        if (!transparent)
            words.insert(words.end(), first, last);
        first = last;
    }
    words.push_back(EndOfRuns);

    Buffer<uint16_t> runs(words.size());
    std::ranges::copy(words, runs.begin());
    return runs;
}

}  // namespace

CRleImageLayer::CRleImageLayer(std::u16string_view imageName, int32_t imageX, int32_t imageY)
    : ViewLayer(LAYER_INVALIDATE_ON_ORIGIN)
{
    const ImageRef image = g_ImageCache->Require(imageName, COLORCORRECT);
    runs = Encode(image->pixels);
    // Kept apart from the layer's own width, which SetViewSize can change; the runs can only be
    // unrolled with the width they were encoded from.
    imageWidth = image->width;
    // Calls the base directly, because this class overrides SetPosition to do nothing.
    CLayer::SetPosition(imageX, imageY);
    SetViewSize(image->width, image->height);
}

void CRleImageLayer::Draw(const DrawTarget& target)
{
    if (!IsVisible())
        return;

    int32_t position = 0;
    for (const uint16_t* word = runs.data(); *word != EndOfRuns; ++word) {
        const int32_t count = *word & ~SkipFlag;
        if (!(*word & SkipFlag)) {
            DrawRun(target, position, {word + 1, static_cast<size_t>(count)});
            // Steps over the pixels, so that one equal to EndOfRuns is not taken for the end.
            word += count;
        }
        position += count;
    }
}

void CRleImageLayer::DrawRun(const DrawTarget& target, int32_t position, std::span<const Pixel> pixels) const
{
    // In an image 100 wide, a run of 120 pixels at position 250 puts 50 pixels in row 2 from
    // column 50, and 70 in row 3 from column 0.
    int32_t column = position % imageWidth;
    for (int32_t row = y + position / imageWidth; !pixels.empty(); ++row, column = 0) {
        const int32_t count = std::min(static_cast<int32_t>(pixels.size()), imageWidth - column);
        const Rect shown = Intersect(Rect::FromSize(x + column, row, count, 1), target.clip);
        if (!shown.IsEmpty())
            std::copy_n(&pixels[shown.left - (x + column)], shown.Width(), target.At(shown.left, row));
        pixels = pixels.subspan(count);
    }
}
