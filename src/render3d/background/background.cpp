/*
 * Paints what lies behind a scene, from back to front: the flat colour, the plasma or gradient,
 * then the tunnel and the stars. Pictures are sprites that the layer draws; Render just moves
 * them, using the world directions that AddBitmap worked out. OnAdded scatters the stars from
 * StarNum and StarSeed, so both must be set before it runs, and Clear puts StarNum back to zero.
 */
#include "render3d/background/background.h"

#include "engine/base/strings.h"
#include "engine/graphics/sprite_layer.h"
#include "render3d/raster/fills.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"

namespace {

constexpr int32_t PictureZ = 100;
// Where a picture waits until the camera first faces it. It is drawn around its centre, so the corner would not do.
constexpr Point OffScreen{4 * ScreenWidth, 4 * ScreenHeight};

}  // namespace

G3DBackground::G3DBackground(CSpriteLayer& layer, uint32_t flags) : Flags(flags), layer(layer)
{
    if (flags & HasTunnel)
        tunnel.Load();
}

G3DBackground::~G3DBackground()
{
    // The layer must still exist here, since Clear deletes the sprites through it.
    Clear();
}

void G3DBackground::Render(Pixel* frame, const G3DCamera* camera)
{
    // The drawing calls below aren't passed the frame, so the shared target is set before them.
    FrameTarget = frame;
    ClearZBuffer();
    if (!camera)
        return;

    if (Flags & ClearsFrame)
        ClearFrame(camera->BackgroundColor);

    const bool plasma = Flags & HasPlasma;
    if (plasma) {
        FillPlasma(plasmaOffset.x, plasmaOffset.y);
    } else {
        if (Flags & HasGradient)
            sky.Draw(camera->ViewMatrix, tunnel.GetPhase() == TunnelPhase::White);
        PlacePictures(*camera);
    }

    if (Flags & HasTunnel)
        tunnel.Draw();
    if ((Flags & HasStars) && !plasma)
        stars.Draw(*camera);
}

void G3DBackground::OnAdded()
{
    if (Flags & HasStars)
        stars.Scatter(StarNum, StarSeed);
}

void G3DBackground::Clear()
{
    for (const Picture& picture : pictures)
        layer.DeleteSprite(picture.sprite);
    pictures.clear();
    stars.Clear();
    StarNum = 0;
}

void G3DBackground::AddBitmap(std::string_view imageName, int32_t a, int32_t b, int32_t c, int32_t d)
{
    auto sprite = std::make_unique<CSprite>();
    // The image is loaded before the flag is tested, so a missing one is fatal even when pictures
    // are off.
    sprite->LoadBitmapAt(StrToWStr(imageName), 0, 0, 0, RZ_ROTOZOOMED | (Flags & HasGradient ? BLT_LIGHTEN : 0));
    if (!(Flags & HasPictures))
        return;

    // Inclination counts from the -y pole, so d = 0 lies on the horizon and d = QuarterTurn at
    // that pole, before a and b turn the result.
    const Vec3 anchor = (Mat3::RotationX(b - QuarterTurn) * Mat3::RotationY(-a)) * SkyDirection(-c, QuarterTurn - d);
    pictures.push_back({anchor, layer.AddSprite(std::move(sprite), OffScreen.x, OffScreen.y, PictureZ)});
}

void G3DBackground::ShowPictures(bool show)
{
    for (const Picture& picture : pictures)
        picture.sprite->SetVisible(show);
}

void G3DBackground::TickTunnel()
{
    // Ends at once a flash that is still fading.
    sky.SetFlashLevel(0);
    tunnel.Tick();
}

void G3DBackground::ScrollTunnel(int32_t dx, int32_t dy)
{
    plasmaOffset.x += dx;
    plasmaOffset.y += dy;
}

// A picture behind the camera stays where it left the view.
void G3DBackground::PlacePictures(const G3DCamera& camera)
{
    for (const Picture& picture : pictures) {
        const Vec3 direction = camera.ViewMatrix * picture.anchor;
        // SkyToScreen ignores z, so without this test a picture behind the camera could land in
        // the view.
        if (direction.z >= 0) {
            const Point place = SkyToScreen(direction, camera);
            picture.sprite->SetPosition(place.x, place.y, PictureZ);
        }
    }
}
