/*
 * Draws sprites at points of the 3D world: the centre is projected, tested against the depth
 * buffer, and the sprite is zoomed by distance and blitted there. Draw and Update both refresh the
 * position from the carrying object first; when that object is gone, Draw shows nothing and Update
 * returns false. The subclasses change scale, alpha or frame before they hand over to the base
 * Update. ZBuffer is shared, so an effect is hidden only by what was drawn before it.
 */
#include "objects/sprite_effect.h"

#include "engine/base/random.h"
#include "engine/graphics/layer.h"
#include "objects/skobject.h"
#include "objects/sprite_triple.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/scene.h"

#include <algorithm>

namespace {

constexpr int64_t FarthestEffect = ToFixed(4096);
constexpr Fixed NearestEffect = ToFixed(0.1);

// An effect whose centre is off the screen counts as uncovered.
bool IsCovered(const ProjectedVertex& centre, Fixed size, const DrawTarget& target)
{
    // The point is checked first because it indexes ZBuffer. Its depth is moved half of Size
    // towards the camera, so a surface that cuts through the front half of the effect does not
    // hide it.
    const Rect tested{ClipRect.left, ClipRect.top, ClipRect.right, target.clip.bottom};
    return tested.Contains(centre.x, centre.y) &&
           (centre.z - size / 2) >> 10 >= ZBuffer[centre.y * ScreenWidth + centre.x];
}

}  // namespace

SpriteEffect::SpriteEffect(const EffectAnchor& anchor, Fixed size, int32_t scale, const G3DCamera* camera)
    : Size(size), Scale(scale), Parent(anchor.Parent), Offset(anchor.Offset)
{
    Position = anchor.Point;
    UpdateAttachedPosition();
    TakeClip(camera);
}

SpriteEffect::SpriteEffect(std::unique_ptr<CSprite> sprite, const EffectAnchor& anchor, Fixed size, int32_t scale,
                           const G3DCamera* camera)
    : SpriteEffect(anchor, size, scale, camera)
{
    Sprite = std::move(sprite);
}

SpriteEffect::SpriteEffect(std::unique_ptr<SpriteTriple> triple, const EffectAnchor& anchor, Fixed size, int32_t scale,
                           const G3DCamera* camera)
    : SpriteEffect(anchor, size, scale, camera)
{
    Triple = std::move(triple);
}

SpriteEffect::~SpriteEffect() = default;

void SpriteEffect::TakeClip(const G3DCamera* camera)
{
    if (camera)
        Clip.area = camera->Viewport;
}

// Without a parent the position stays at the anchor's point. A handle that was set but no longer
// resolves keeps the last position and ends the effect.
void SpriteEffect::UpdateAttachedPosition()
{
    if (const SKObject* parent = Parent.Get())
        Position = parent->ToWorld(Offset);
    else if (Parent != ObjectHandle{})
        Alive = false;
}

void SpriteEffect::Draw(G3DScene& scene, G3DCamera& camera)
{
    UpdateAttachedPosition();
    const Vec3L offset = Position - camera.Position;
    if (!Alive || !offset.IsWithin(FarthestEffect))
        return;

    const ProjectedVertex centre = camera.Project(camera.ViewMatrix * Vec3::FromVec3L(offset));
    // Also drops centres behind the camera, and keeps negative depths out of the division in
    // ZoomedSprite.
    if (centre.z < NearestEffect)
        return;

    CSprite* sprite = ZoomedSprite(centre.z);
    if (!sprite || sprite->GetZoom() == 0 || IsCovered(centre, Size, scene.GetLastTarget()))
        return;

    // A copy, so that the stored viewport stays as it is while this draw may reach down to the
    // layer's height.
    BlitClip clip = Clip;
    if (const CLayer* view = scene.GetOwnerLayer())
        clip.area.bottom = std::max(clip.area.bottom, view->GetHeight());
    clip.area = Intersect(clip.area, {0, 0, ScreenWidth, ScreenHeight});
    sprite->SetPosition(centre.x, centre.y);
    BlitSprite(scene.GetLastTarget(), *sprite, clip);
}

CSprite* SpriteEffect::ZoomedSprite(Fixed depth)
{
    const int32_t width = Triple ? Triple->FullWidth() : Sprite ? Sprite->GetWidth() : 0;
    if (width == 0)
        return nullptr;

    // The first zoom is capped so that its 64-bit product with Scale cannot overflow. A Scale of
    // 1024 multiplies by 1024 / 2048, which is half of fullZoom; 2048 gives all of it.
    const int64_t pixels = Size / (depth >> 9);
    const int64_t fullZoom = std::min<int64_t>(pixels * NormalZoom / width, INT32_MAX);
    const auto zoom = static_cast<int32_t>(std::clamp<int64_t>(fullZoom * Scale / (2 * UnitScale), 0, INT32_MAX));
    if (!Triple) {
        Sprite->SetZoom(zoom);
        return Sprite.get();
    }

    CSprite& sprite = Triple->Select(zoom);
    sprite.SetAlpha(Alpha);
    return &sprite;
}

bool SpriteEffect::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    UpdateAttachedPosition();
    if (Sprite)
        Sprite->Animate();
    return Alive;
}

void SpriteEffect::OnEffectEvent(G3DScene& scene, EffectEvent event, const G3DObject* other)
{
    // `other` is tested for null because Parent.Get() can be null too, and the two would then
    // match.
    if (event == EffectEvent::ViewChanged)
        TakeClip(scene.GetCamera());
    else if (other && other == Parent.Get())
        Alive = false;
}

TimedSpriteEffect::TimedSpriteEffect(const CSprite& pattern, const EffectAnchor& anchor, Fixed size, int32_t scale,
                                     const G3DCamera* camera, std::string_view animation)
    : SpriteEffect(std::make_unique<CSprite>(pattern), anchor, size, scale, camera)
{
    GetSprite()->PlayAnimation(animation);
    GetSprite()->SetAlpha(OpaqueWeight);
}

bool TimedSpriteEffect::Update(G3DScene& scene, G3DCamera* camera)
{
    constexpr int32_t ScaleStep = 15;
    constexpr int32_t AlphaStep = 1;

    Scale += ScaleStep;
    GetSprite()->AddAlpha(-AlphaStep);
    // The animation is checked before the base advances it; once it has stopped, the base is not
    // called.
    return GetSprite()->IsAnimating() && SpriteEffect::Update(scene, camera);
}

ShieldFlash::ShieldFlash(const CSprite& pattern, const EffectAnchor& anchor, Fixed size, int32_t scale,
                         const G3DCamera* camera)
    : SpriteEffect(std::make_unique<CSprite>(pattern), anchor, size, scale, camera)
{}

bool ShieldFlash::Update(G3DScene& scene, G3DCamera* camera)
{
    constexpr int32_t BrightestStep = 48;
    constexpr int32_t StepsPerTick = 4;
    constexpr int32_t FrameCount = 5;

    // Rises, then falls: step 64 gives 48 - 16 * 3 / 2 = 24, step 48 gives 48 and step 4 gives 4,
    // with OpaqueWeight as the floor.
    const int32_t glare = FlashStep > BrightestStep ? BrightestStep - (FlashStep - BrightestStep) * 3 / 2 : FlashStep;
    GetSprite()->SetAlpha(std::max(OpaqueWeight, glare));

    FlashStep -= StepsPerTick;
    // Reached at the 16th update, since 64 / 4 = 16. Step 4 still gives frame 60 * 5 / 64 = 4,
    // while step 0 would give 5.
    if (FlashStep == 0)
        return false;
    GetSprite()->SetFrame((FirstStep - FlashStep) * FrameCount / FirstStep);
    return SpriteEffect::Update(scene, camera);
}

std::string_view RandomAnimationName(const CSprite& sprite)
{
    const SpriteAnimator::Animations animations = sprite.GetAnimations();
    return animations.empty() ? std::string_view{} : animations[Rand() % animations.size()].name;
}
