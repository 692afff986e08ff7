#pragma once

#include "render3d/background/sky.h"
#include "render3d/background/star_field.h"
#include "render3d/background/tunnel.h"
#include "render3d/scene/object.h"

#include <cstdint>
#include <string_view>
#include <vector>

class CSprite;
class CSpriteLayer;

// What lies behind a scene: a plain colour, a sky gradient or a plasma, then the hyperspace tunnel and the stars.
// Large pictures such as nebulas are sprites of the layer that owns the background, which only moves them.
class G3DBackground final : public G3DObject {
public:
    enum Flag : uint32_t {
        ClearsFrame = 0x01,  // to the camera's background colour
        HasPictures = 0x02,
        HasStars = 0x04,
        HasGradient = 0x08,
        HasTunnel = 0x10,  // counts at construction, which loads the tunnel's files
        HasPlasma = 0x20,  // in place of the gradient; there are no stars, and the pictures stand still
    };

    static constexpr uint32_t DefaultStarSeed = 1234;

    G3DBackground(CSpriteLayer& layer, uint32_t flags);
    ~G3DBackground() override;

    // Clears the depth buffer and paints ClipRect. Without a camera it does no more than the first.
    void Render(Pixel* frame, const G3DCamera* camera);

    // Scatters StarNum stars by StarSeed.
    void OnAdded() override;

    // Takes away the pictures and the stars.
    void Clear();

    // The angles a and b turn the direction that c and d give. A missing image is fatal.
    void AddBitmap(std::string_view imageName, int32_t a, int32_t b, int32_t c, int32_t d);
    void ShowPictures(bool show);

    // The colours in the world's +y and -y directions.
    void SetGradientColors(Pixel color1, Pixel color2) { sky.SetColors(color1, color2); }

    // Brightens the gradient, and fades by one each frame from at most 127.
    void SetFlashLevel(int32_t level) { sky.SetFlashLevel(level); }

    // The texture takes effect at the next start. A missing image is fatal.
    void SetTunnelTexture(std::string_view imageName) { tunnel.SetTexture(imageName); }
    void StartTunnel() { tunnel.Start(); }
    void TickTunnel();
    void StopTunnel() { tunnel.Stop(); }
    void SetTunnelPhase(TunnelPhase phase) { tunnel.EnterPhase(phase); }

    // Moves the plasma, which is the view during a jump.
    void ScrollTunnel(int32_t dx, int32_t dy);

    uint32_t Flags;
    uint32_t StarSeed = DefaultStarSeed;
    int32_t StarNum = 0;

private:
    struct Picture {
        Vec3 anchor;      // a direction in the world
        CSprite* sprite;  // the layer's
    };

    void PlacePictures(const G3DCamera& camera);

    CSpriteLayer& layer;
    std::vector<Picture> pictures;
    Sky sky;
    StarField stars;
    Tunnel tunnel;
    Point plasmaOffset;
};
