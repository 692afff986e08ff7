/*
 * Keeps sprites in z order, draws them and tells the layer's group which rectangles need
 * redrawing. A sprite comes in through Place, which marks it as changed; Update turns such marks
 * into invalid rectangles at the sprite's present position, and Draw blits the visible sprites in
 * list order, later ones over earlier ones. Removing a sprite, showing or hiding it, or changing
 * its frame through the layer invalidates its rectangle at once. While dirty is set, single
 * rectangles are not reported.
 */
#include "engine/graphics/sprite_layer.h"

#include "engine/graphics/blit.h"
#include "engine/graphics/image_cache.h"
#include "engine/graphics/layer_group.h"

#include <cstdlib>

namespace {

// Clearing more sprites than this invalidates the layer as a whole.
constexpr int32_t MostSpritesInvalidatedSingly = 19;

// Whether the sprite asks for a zoom mode that, at its present zoom and angle, would change nothing.
bool NeedsNoScaling(const CSprite& sprite)
{
    const BlitFlags grab = sprite.GetFlags() & (HorizontalGrabMask | VerticalGrabMask);
    if (grab != GRAB_CENTER || sprite.GetZoom() != NormalZoom)
        return false;

    // RZ_ROTOZOOMED also needs an angle of 0, while the other two modes pass at any angle. A
    // sprite with none of these modes goes to BlitSprite.
    const BlitFlags mode = sprite.GetFlags() & ZoomModeMask;
    return mode == RZ_ZOOMED || mode == RZ_HQZOOMED || (mode == RZ_ROTOZOOMED && sprite.GetAngle() == 0);
}

bool IsWithinRadius(const CSprite& sprite, int32_t pointX, int32_t pointY)
{
    // The distance is the sum of both differences, compared with the unzoomed frame width: at a
    // width of 20, a point 12 and 7 away hits, but one 12 and 8 away does not. An empty sprite has
    // width 0 and is never hit.
    return std::abs(int64_t{sprite.GetX()} - pointX) + std::abs(int64_t{sprite.GetY()} - pointY) < sprite.GetWidth();
}

}  // namespace

CSpriteLayer::CSpriteLayer() : CLayer(LAYER_ORIGIN_FOLLOWS_SCROLL | LAYER_SIZED_BY_GROUP | LAYER_INVALIDATE_ON_ORIGIN)
{}

CSprite* CSpriteLayer::CreateSprite(std::u16string_view sprName, int32_t spriteX, int32_t spriteY, int32_t z,
                                    int32_t frame, BlitFlags setFlags, BlitFlags clearFlags)
{
    return Place(std::make_unique<CSprite>(sprName), {spriteX, spriteY}, z, frame, setFlags, clearFlags);
}

CSprite* CSpriteLayer::AddSprite(std::unique_ptr<CSprite> sprite, int32_t spriteX, int32_t spriteY, int32_t z,
                                 int32_t frame, BlitFlags setFlags, BlitFlags clearFlags)
{
    CSprite* added = Place(std::move(sprite), {spriteX, spriteY}, z, frame, setFlags, clearFlags);
    InvalidateSprite(added);
    return added;
}

CSprite* CSpriteLayer::CreateBitmapSprite(std::u16string_view imageName, int32_t spriteX, int32_t spriteY, int32_t z)
{
    const ImageRef image = g_ImageCache->Require(imageName, 0);
    auto sprite = std::make_unique<CSprite>();
    sprite->SetImage(image, image->HasAlpha() ? ALPHA_PIXEL : 0);
    return Place(std::move(sprite), {spriteX, spriteY}, z, 0, 0, 0);
}

CSprite* CSpriteLayer::Place(std::unique_ptr<CSprite> sprite, Point position, int32_t z, int32_t frame,
                             BlitFlags setFlags, BlitFlags clearFlags)
{
    sprite->SetPosition(position.x, position.y, z);
    if (frame != 0)
        sprite->SetFrame(frame);
    // A bit that is in both setFlags and clearFlags ends up cleared.
    sprite->SetFlags((sprite->GetFlags() | setFlags) & ~clearFlags);
    // SetFlags asks for no redraw, so the mark is set here for the next Update to find.
    sprite->changed = true;
    sprite->layer = this;
    return &sprites.Insert(std::move(sprite), static_cast<uint32_t>(z));
}

void CSpriteLayer::Reorder(CSprite& sprite)
{
    // The list takes its key at insertion, so a new z needs removal and reinsertion. The sprite
    // object itself does not move, and pointers to it stay good.
    sprites.Insert(sprites.Remove(&sprite), static_cast<uint32_t>(sprite.GetZ()));
}

std::unique_ptr<CSprite> CSpriteLayer::RemoveSprite(CSprite* sprite)
{
    auto removed = sprites.Remove(sprite);
    if (removed) {
        // The bounds can still be read here, because removed now owns the sprite.
        InvalidateSprite(sprite);
        removed->layer = nullptr;
    }
    return removed;
}

void CSpriteLayer::DeleteAllSprites()
{
    // Invalidating must come before DeleteAll, since the bounds are read from the living sprites.
    // Up to 19 sprites are invalidated one by one; 20 invalidate the whole layer.
    if (sprites.Count() > MostSpritesInvalidatedSingly) {
        Invalidate();
    } else {
        for (const auto& entry : sprites)
            InvalidateSprite(entry.item.get());
    }
    sprites.DeleteAll();
}

void CSpriteLayer::ShowSprite(CSprite* sprite, bool show)
{
    if (sprite->IsVisible() == show)
        return;

    sprite->SetVisible(show);
    InvalidateSprite(sprite);
}

void CSpriteLayer::SetSpriteFrame(CSprite* sprite, int32_t frame)
{
    if (sprite->GetFrame() == frame)
        return;

    sprite->SetFrame(frame);
    InvalidateSprite(sprite);
}

void CSpriteLayer::InvalidateSprite(const CSprite* sprite)
{
    // GetBounds subtracts this offset, which turns the layer's coordinates into the group's: with
    // x at 10 and originX at 100, a sprite at 150 lands at 60.
    if (!dirty && GetGroup())
        GetGroup()->InvalidateRect(sprite->GetBounds(originX - x, originY - y));
}

void CSpriteLayer::SetAlpha(int32_t newAlpha)
{
    for (const auto& entry : sprites) {
        if (entry.item->GetFlags() & ALPHA_AUTO)
            entry.item->SetAlpha(newAlpha);
    }
    // Place does not apply this value, so a sprite added later keeps its own alpha until the next
    // call.
    alpha = static_cast<uint8_t>(newAlpha);
}

CSprite* CSpriteLayer::FindSpriteAt(int32_t pointX, int32_t pointY, const CSprite* skip) const
{
    for (int32_t i = sprites.Count() - 1; i >= 0; --i) {
        CSprite& sprite = sprites.At(i);
        if (&sprite == skip)
            continue;
        if ((sprite.GetFlags() & SPRITE_HIT_RECT) && sprite.HitTest(pointX - x, pointY - y))
            return &sprite;
        if ((sprite.GetFlags() & SPRITE_HIT_RADIUS) && IsWithinRadius(sprite, pointX, pointY))
            return &sprite;
    }
    return nullptr;
}

void CSpriteLayer::Update()
{
    for (const auto& entry : sprites) {
        if (std::exchange(entry.item->changed, false))
            InvalidateSprite(entry.item.get());
    }
    // Cleared only after the loop: while it is set, the loop uses up the marks without reporting
    // rectangles.
    dirty = false;
}

void CSpriteLayer::Draw(const DrawTarget& target)
{
    const BlitClip clip = LayerBlitClip(*this, target);
    for (const auto& entry : sprites) {
        CSprite& sprite = *entry.item;
        if (!sprite.IsVisible())
            continue;

        if (NeedsNoScaling(sprite))
            BlitPlain(target, sprite, clip);
        else
            BlitSprite(target, sprite, clip);
    }
}
