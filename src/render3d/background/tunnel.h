#pragma once

#include "engine/base/buffer.h"
#include "engine/base/fixed.h"
#include "engine/graphics/pixel.h"
#include "render3d/background/tunnel_tables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

struct CImage;

enum class TunnelPhase {
    ToColor,    // the view fades into the tunnel, for 140 ticks
    ToWhite,    // the tunnel fades to white, for 32 ticks
    White,      // until the ship leaves hyperspace
    FromWhite,  // nothing is drawn: the flash of the sky takes over
};

// The tube that a ship falls through on its way into hyperspace. It covers the top 500 rows of the frame, whatever
// ClipRect says. Until it is loaded it keeps its time but draws nothing.
class Tunnel {
public:
    // A missing image is fatal.
    void Load();
    void SetTexture(std::string_view imageName);

    void Start();
    void Tick();
    void Stop();

    void EnterPhase(TunnelPhase newPhase);
    TunnelPhase GetPhase() const { return phase; }

    // Also moves the walls on by a frame.
    void Draw();

private:
    using Texture = std::array<Pixel, TunnelTextureSide * TunnelTextureSide>;

    void DrawTube();

    template <typename Operation>
    void PaintWalls(const Texture& shaded, Operation combine) const;

    std::shared_ptr<CImage> flare;
    std::shared_ptr<CImage> textureImage;
    Texture texture{};
    Buffer<uint8_t> tables;

    bool active = false;
    TunnelPhase phase = TunnelPhase::ToColor;
    Fixed phaseCounter = 0;  // the weight of the fade, below OpaqueWeight
    Fixed scroll = 0;        // in texels
    Fixed speed = 0;
};
