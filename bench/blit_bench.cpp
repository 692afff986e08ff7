/*
 * Times BlitSprite against SDL's software blit of the same pixels onto a target of the same size
 * and format. Compare runs while the namespace-scope array is initialised, before main: it
 * registers a pair of benchmarks and ties them together by name in a RatioFigure. Each benchmark
 * then builds its own Pictures, so neither draws on what the other has left.
 */
#include "bench/figure.h"
#include "engine/graphics/blit.h"
#include "engine/graphics/draw_target.h"
#include "engine/graphics/sprite.h"
#include "tests/support/test_device.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int32_t Side = 256;
constexpr int32_t HalfWeight = OpaqueWeight / 2;

// One way of drawing, in our terms and in SDL's.
struct BlitCase {
    BlitFlags flags;
    SDL_BlendMode blendMode;
    int32_t scale = 1;
};

// A noisy disc on the colour key, and a target with room for it at twice its size.
struct Pictures {
    static constexpr int32_t TargetSide = 2 * Side;

    Pictures()
    {
        // The default seed gives the same noise each time, so both sides draw the same picture.
        std::minstd_rand noise;
        for (int32_t y = 0; y < Side; ++y) {
            for (int32_t x = 0; x < Side; ++x) {
                // Distances count in half pixels. In the middle row, x = 0 gives dx = -256, whose
                // square is not below 256 * 256, so the pixel is key; x = 1 gives -254 and is
                // noise.
                const int32_t dx = 2 * x - Side;
                const int32_t dy = 2 * y - Side;
                disc->At(x, y) = dx * dx + dy * dy < Side * Side ? static_cast<Pixel>(noise()) : ColorKey;
            }
        }
    }

    BareDevice device;
    ImageRef disc = std::make_unique<CImage>(Side, Side);
    std::vector<Pixel> target = std::vector<Pixel>(TargetSide * TargetSide, RgbToPixel(40, 80, 120));
};

void Blit(benchmark::State& state, BlitCase how)
{
    Pictures pictures;
    const auto target = DrawTarget::Over(pictures.target.data(), Pictures::TargetSide, Pictures::TargetSide);
    CSprite sprite;
    sprite.SetImage(pictures.disc, how.flags);
    sprite.SetAlpha(HalfWeight);
    sprite.SetZoom(how.scale * NormalZoom);

    for (auto _ : state) {
        BlitSprite(target, sprite, {.area = target.clip});
        benchmark::ClobberMemory();
    }
}

auto SurfaceOver(Pixel* pixels, int32_t side)
{
    // A row takes side * 2 bytes. The surface only borrows the pixels, so they must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, side, side, 16, side * 2, SDL_PIXELFORMAT_RGB565);
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(surface, SDL_FreeSurface);
}

void SdlBlit(benchmark::State& state, BlitCase how)
{
    Pictures pictures;
    const auto target = SurfaceOver(pictures.target.data(), Pictures::TargetSide);
    const auto sprite = SurfaceOver(pictures.disc->pixels.data(), Side);
    SDL_SetSurfaceBlendMode(sprite.get(), how.blendMode);
    SDL_SetColorKey(sprite.get(), (how.flags & TRANS_COLOR) != 0, ColorKey);
    // SDL's alpha is a byte: with an even OpaqueWeight, half weight becomes 128.
    if (how.flags & ALPHA_LAYER)
        SDL_SetSurfaceAlphaMod(sprite.get(), 256 * HalfWeight / OpaqueWeight);

    const auto blit = how.scale == 1 ? SDL_UpperBlit : SDL_UpperBlitScaled;
    for (auto _ : state) {
        // Made afresh for each pass, since SDL writes the clipped rectangle back into it.
        SDL_Rect area{0, 0, how.scale * Side, how.scale * Side};
        if (blit(sprite.get(), nullptr, target.get(), &area) != 0) {
            state.SkipWithError(SDL_GetError());
            break;
        }
    }
}

RatioFigure Compare(const std::string& name, BlitCase how, double target)
{
    const std::string ours = "Blit/" + name;
    const std::string peer = "SdlBlit/" + name;
    benchmark::RegisterBenchmark(ours.c_str(), Blit, how);
    benchmark::RegisterBenchmark(peer.c_str(), SdlBlit, how);
    return {"blit_" + name, ours, peer, target};
}

const RatioFigure Figures[] = {
    Compare("key", {TRANS_COLOR, SDL_BLENDMODE_NONE}, 1.0),
    Compare("alpha", {ALPHA_LAYER, SDL_BLENDMODE_BLEND}, 1.0),
    Compare("add", {BLT_LIGHTEN, SDL_BLENDMODE_ADD}, 0.1),
    Compare("zoom_add", {BLT_LIGHTEN | RZ_ZOOMED, SDL_BLENDMODE_ADD, 2}, 0.25),
};

}  // namespace
