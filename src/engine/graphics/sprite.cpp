/*
 * Keeps a sprite's position, frame and drawing state over a shared definition, and works out the
 * box that it covers. Setters go through Change, which calls MarkChanged before overwriting a
 * field, so that the layer hears of it while the sprite still has its old state. While `changed`
 * is set, further changes are not reported. Loading and SetImage both end in ResetFromDef, which
 * replaces the definition and restores its defaults.
 */
#include "engine/graphics/sprite.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/image_cache.h"
#include "engine/graphics/sprite_def_cache.h"
#include "engine/graphics/sprite_geometry.h"
#include "engine/graphics/sprite_layer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Corners are computed in the wide Extent and narrowed last, so a far-off position cannot wrap
// around.
Rect BoxAt(Extent position, Extent size, BlitFlags grabFlags)
{
    const Extent grab = GrabPoint(grabFlags, size);
    const Extent corner{position.x - grab.x, position.y - grab.y};
    return {Saturate(corner.x), Saturate(corner.y), Saturate(corner.x + size.x), Saturate(corner.y + size.y)};
}

// A centred picture is given one pixel more, for the half that rounding may add to either side.
Rect UprightBounds(Extent position, Extent size, BlitFlags flags)
{
    if ((flags & HorizontalGrabMask) == GRAB_HCENTER)
        ++size.x;
    if ((flags & VerticalGrabMask) == GRAB_VCENTER)
        ++size.y;
    return BoxAt(position, size, flags);
}

Extent EstimateTurnedSize(Extent size, Fixed angle)
{
    // For angles from 0 up, 0 and 180 give 90, 45 gives 45 and 90 gives 0.
    const Fixed fromQuarterTurn = std::abs(angle % ToFixed(180) - ToFixed(90));
    if (fromQuarterTurn > ToFixed(80))
        return {size.x * 4 / 3 + 3, size.y * 4 / 3 + 3};

    // From 20 to 160 degrees a tall picture may lie on its side, so the width allows for the
    // longer side: 40 by 100 at 90 degrees gives 153 by 153.
    const int64_t across = fromQuarterTurn <= ToFixed(70) ? std::max(size.x, size.y) : size.x;
    return {across * 3 / 2 + 3, size.y * 3 / 2 + 3};
}

// The estimate holds a square at any angle, but the corners of an oblong can swing out of it.
Rect TurnedBounds(Extent position, const CSprite& sprite)
{
    const Extent estimate = EstimateTurnedSize(ZoomedSize(sprite), sprite.GetAngle());
    // Reach runs from the middle to one side, hence the doubling below.
    const Extent reach = TurnedReach(sprite);
    return BoxAt(position, {std::max(estimate.x, 2 * reach.x), std::max(estimate.y, 2 * reach.y)}, GRAB_CENTER);
}

}  // namespace

// The copy shares the definition and starts from its defaults; the other sprite's position,
// current frame, changed settings and layer are not taken over.
CSprite::CSprite(const CSprite& other) : Pooled(other)
{
    ResetFromDef(other.definition);
}

bool CSprite::Load(std::u16string_view sprName, IfMissing ifMissing)
{
    // A quiet failure also drops the previous picture and leaves the sprite without a definition.
    ResetFromDef(g_SpriteDefCache->Get(sprName, ifMissing));
    return definition != nullptr;
}

bool CSprite::LoadA(std::string_view sprName, IfMissing ifMissing)
{
    return Load(StrToWStr(sprName), ifMissing);
}

bool CSprite::LoadBitmap(std::u16string_view imageName, IfMissing ifMissing)
{
    // Require also makes an undecodable image fatal, whereas the quiet path yields null and a
    // result of false.
    ImageRef image = ifMissing == IfMissing::Fatal ? g_ImageCache->Require(imageName, 0)
                                                   : g_ImageCache->Get(imageName, 0, ifMissing);
    SetImage(std::move(image));
    return definition != nullptr;
}

bool CSprite::LoadBitmapA(std::string_view imageName, IfMissing ifMissing)
{
    return LoadBitmap(StrToWStr(imageName), ifMissing);
}

void CSprite::LoadBitmapAt(std::u16string_view imageName, int32_t newX, int32_t newY, int32_t newZ,
                           BlitFlags defaultFlags)
{
    SetImage(g_ImageCache->Require(imageName, 0), defaultFlags);
    SetPosition(newX, newY, newZ);
}

void CSprite::SetImage(ImageRef image, BlitFlags defaultFlags)
{
    auto wrapper = image ? std::make_unique<CSpriteDef>(std::move(image)) : nullptr;
    if (wrapper)
        wrapper->DefFlags = defaultFlags;
    ResetFromDef(std::move(wrapper));
}

void CSprite::ResetFromDef(SpriteDefRef newDefinition)
{
    // Must come before the definition is replaced, so that the layer is told while the old picture
    // is still in place.
    MarkChanged();
    definition = std::move(newDefinition);
    frame = 0;
    if (!definition)
        return;

    alpha = definition->DefAlpha;
    angle = definition->DefRotate;
    flags = definition->DefFlags;
    zoom = definition->DefZoom;
    if (definition->Stripes != 0) {
        // If DefPhase is not a valid frame, SetFrame ignores it and -1 stays, which GetFrameOffset
        // reads as frame 0.
        frame = -1;
        SetFrame(definition->DefPhase);
    }
}

SpriteAnimator::Animations CSprite::GetAnimations() const
{
    return definition ? definition->animations : SpriteAnimator::Animations{};
}

size_t CSprite::GetFrameOffset() const
{
    // Frames are stacked downwards, Stripes rows apart: frame 3 with Stripes 32 in an image 64
    // wide starts at pixel 96 * 64 = 6144.
    return GetImage().IndexOf(0, std::max(frame, 0) * definition->Stripes);
}

template <typename T>
void CSprite::Change(T& field, T value)
{
    // Setting the same value again costs no repaint.
    if (field == value)
        return;

    MarkChanged();
    field = value;
}

void CSprite::SetPosition(int32_t newX, int32_t newY, int32_t newZ)
{
    if (newX != SPRITE_POS_KEEP)
        Change(x, newX);
    if (newY != SPRITE_POS_KEEP)
        Change(y, newY);
    if (newZ == SPRITE_POS_KEEP || newZ == z)
        return;

    // The new z has to be stored first, since Reorder is given only the sprite.
    Change(z, newZ);
    if (layer)
        layer->Reorder(*this);
}

void CSprite::SetFrame(int32_t newFrame)
{
    if (!definition || definition->Stripes == 0)
        return;

    if (newFrame == RandomFrame)
        newFrame = Rand() % GetFrameCount();
    // A frame out of range is ignored and the current one stays.
    if (newFrame >= 0 && newFrame < GetFrameCount())
        Change(frame, newFrame);
}

void CSprite::SetAlpha(int32_t newAlpha)
{
    // The value is not clamped here, so callers must keep it in range; AddAlpha limits its own to
    // 0 to 32.
    Change(alpha, static_cast<uint8_t>(newAlpha));
}

bool CSprite::AddAlpha(int32_t delta)
{
    const uint8_t before = alpha;
    SetAlpha(std::clamp(alpha + delta, 0, OpaqueWeight));
    // False once the limit is reached, which tells a fade that it is over: from 30, adding 5 gives
    // 32 and true, then false.
    return alpha != before;
}

void CSprite::SetAngle(Fixed degrees)
{
    Change(angle, degrees);
}

void CSprite::SetZoom(int32_t newZoom)
{
    Change(zoom, newZoom);
}

void CSprite::SetVisible(bool visible)
{
    Change(flags, visible ? flags & ~INVISIBLE : flags | INVISIBLE);
}

void CSprite::AddFlags(BlitFlags bits)
{
    Change(flags, flags | bits);
}

void CSprite::MarkChanged()
{
    if (layer && !changed)
        layer->InvalidateSprite(this);
    changed = true;
}

void CSprite::Animate()
{
    if (const auto next = animator.Tick(GetAnimations()))
        SetFrame(*next);
}

Rect CSprite::GetBounds(int32_t offsetX, int32_t offsetY) const
{
    // Widened before subtracting, as the difference of two 32-bit values may not fit 32 bits.
    const Extent position{int64_t{x} - offsetX, int64_t{y} - offsetY};
    switch (flags & ZoomModeMask) {
    case 0: return UprightBounds(position, {GetWidth(), GetHeight()}, flags);
    case RZ_ZOOMED:
    case RZ_HQZOOMED: {
        const Extent size = ZoomedSize(*this);
        return UprightBounds(position, {size.x + 2, size.y + 2}, flags);
    }
    // Any other mode is boxed around `position` as its middle, whatever the grab flags say.
    default: return TurnedBounds(position, *this);
    }
}

bool CSprite::HitTest(int32_t pointX, int32_t pointY, int32_t offsetX, int32_t offsetY) const
{
    // Tests the box, not the pixels, so transparent parts and the margins count as hits, and so
    // does an invisible sprite.
    return GetBounds(offsetX, offsetY).Contains(pointX, pointY);
}
