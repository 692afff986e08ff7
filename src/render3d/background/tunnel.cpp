/*
 * Paints the tunnel by texture look-up and steps it through its fades. Load must come before
 * drawing, and Start copies the texture, so an image given to SetTexture shows only from the next
 * Start. Tick raises the speed and the weight of the fade; Draw reads them and moves the scroll,
 * so the pace of the walls depends on ticks and frames alike. Tick ends ToColor and ToWhite by
 * itself, while White lasts until EnterPhase or Start is called.
 */
#include "render3d/background/tunnel.h"

#include "engine/base/strings.h"
#include "engine/graphics/image_cache.h"
#include "host/host.h"
#include "host/window.h"
#include "render3d/raster/fills.h"
#include "render3d/raster/render_state.h"

#include <algorithm>

namespace {

// Indexed by the value of TunnelPhase, so the order must match the enum's.
constexpr std::string_view PhaseNames[] = {"ToColor", "ToWhite", "White", "FromWhite"};

constexpr Fixed Acceleration = 3072;
// A fade ends when the whole part of its counter reaches OpaqueWeight: 140 * 15000 / 65536 is just
// over 32.
constexpr Fixed ToColorStep = 15000;

Pixel Dimmed(Pixel pixel, int32_t weight)
{
    return Blend(pixel, 0, weight);
}

}  // namespace

void Tunnel::Load()
{
    flare = g_ImageCache->Require(u"gfx\\background\\tunnelflare.bmp", 0);
    SetTexture("gfx\\background\\tunneltex.bmp");
    tables = GetTunnelTables();
}

void Tunnel::SetTexture(std::string_view imageName)
{
    textureImage = g_ImageCache->Require(StrToWStr(imageName), 0);
}

void Tunnel::Start()
{
    active = true;
    scroll = 0;
    speed = 1;
    EnterPhase(TunnelPhase::ToColor);

    // The image counts as one run of pixels, whatever its shape; one that is too small repeats.
    if (textureImage) {
        for (size_t i = 0; i < texture.size(); ++i)
            texture[i] = textureImage->pixels[i % textureImage->pixels.size()];
    }
}

void Tunnel::Tick()
{
    speed += Acceleration;
    if (phase != TunnelPhase::ToColor && phase != TunnelPhase::ToWhite)
        return;

    const bool first = phase == TunnelPhase::ToColor;
    phaseCounter += first ? ToColorStep : FixedOne;
    if (FixedToInt(phaseCounter) >= OpaqueWeight)
        EnterPhase(first ? TunnelPhase::ToWhite : TunnelPhase::White);
}

void Tunnel::Stop()
{
    active = false;
    speed = 0;
}

void Tunnel::EnterPhase(TunnelPhase newPhase)
{
    phase = newPhase;
    phaseCounter = 0;
}

void Tunnel::Draw()
{
    // Load fills the tables last, so filled tables also mean that DrawTube has its flare.
    if (!active || tables.empty())
        return;

    g_Host->GetWindow().SetTitle(PhaseNames[static_cast<size_t>(phase)]);
    if (phase == TunnelPhase::White)
        std::fill_n(FrameTarget, TunnelPixels, White);
    else if (phase != TunnelPhase::FromWhite)
        DrawTube();
}

// The texture is shaded once, so that a pixel costs little more than its look-up.
void Tunnel::DrawTube()
{
    const int32_t weight = FixedToInt(phaseCounter);
    const int32_t rest = OpaqueWeight - weight;
    Texture shaded;
    if (phase == TunnelPhase::ToColor) {
        std::ranges::transform(texture, shaded.begin(), [=](Pixel texel) { return Dimmed(texel, weight); });
        // Cross-fades with what the frame already holds, so the view must be painted before the
        // tunnel.
        PaintWalls(shaded, [=](Pixel texel, Pixel under) { return texel + Dimmed(under, rest); });
    } else {
        std::ranges::transform(texture, shaded.begin(),
                               [=](Pixel texel) { return Dimmed(texel, rest) + Dimmed(White, weight); });
        PaintWalls(shaded, [](Pixel texel, Pixel) { return texel; });
    }

    scroll += speed;
    BlitAdditive(flare->pixels.data(), ScreenWidth / 2 - flare->width / 2, TunnelRows / 2 - flare->height / 2,
                 flare->width, flare->height);
}

template <typename Operation>
void Tunnel::PaintWalls(const Texture& shaded, Operation combine) const
{
    constexpr int32_t Mask = TunnelTextureSide - 1;
    const uint8_t* const angles = tables.data();
    const uint8_t* const depths = angles + TunnelPixels;
    const int32_t travelled = FixedToInt(scroll);
    Pixel* const frame = FrameTarget;
    for (int32_t i = 0; i < TunnelPixels; ++i) {
        // The masks wrap both coordinates, which needs a side that is a power of two. With 60
        // texels travelled, a depth of 10 reads column 70 & 63 = 6.
        const Pixel texel = shaded[(angles[i] & Mask) * TunnelTextureSide + ((depths[i] + travelled) & Mask)];
        frame[i] = static_cast<Pixel>(combine(texel, frame[i]));
    }
}
