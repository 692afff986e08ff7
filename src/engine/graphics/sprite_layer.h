#pragma once

#include "engine/base/z_order_list.h"
#include "engine/graphics/layer.h"
#include "engine/graphics/sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>

// A layer that owns sprites and draws them in z order, having only those places redrawn that a sprite left or
// entered. The pointers that it hands out are good until the sprite is deleted or the layer cleared.
class CSpriteLayer : public CLayer {
public:
    CSpriteLayer();

    // A frame of 0 leaves the sprite's own. A missing file is fatal.
    CSprite* CreateSprite(std::u16string_view sprName, int32_t spriteX, int32_t spriteY, int32_t z, int32_t frame = 0,
                          BlitFlags setFlags = 0, BlitFlags clearFlags = 0);
    CSprite* AddSprite(std::unique_ptr<CSprite> sprite, int32_t spriteX, int32_t spriteY, int32_t z, int32_t frame = 0,
                       BlitFlags setFlags = 0, BlitFlags clearFlags = 0);

    // An image with an alpha plane is blended by it.
    CSprite* CreateBitmapSprite(std::u16string_view imageName, int32_t spriteX, int32_t spriteY, int32_t z);

    // Both do nothing for null, or for a sprite of another layer.
    std::unique_ptr<CSprite> RemoveSprite(CSprite* sprite);
    void DeleteSprite(CSprite* sprite) { RemoveSprite(sprite); }

    void DeleteAllSprites();
    void Clear() { DeleteAllSprites(); }

    void ShowSprite(CSprite* sprite, bool show);
    void SetSpriteFrame(CSprite* sprite, int32_t frame);
    void InvalidateSprite(const CSprite* sprite);

    // Hands the alpha to the sprites that have ALPHA_AUTO.
    void SetAlpha(int32_t newAlpha);
    uint8_t GetAlpha() const { return alpha; }

    // The topmost sprite, hidden or not, that SPRITE_HIT_RECT or SPRITE_HIT_RADIUS finds at a point of the group.
    CSprite* FindSpriteAt(int32_t pointX, int32_t pointY, const CSprite* skip = nullptr) const;

    const ZOrderList<CSprite>& GetSprites() const { return sprites; }

    void Update() override;
    void Draw(const DrawTarget& target) override;

private:
    friend class CSprite;

    CSprite* Place(std::unique_ptr<CSprite> sprite, Point position, int32_t z, int32_t frame, BlitFlags setFlags,
                   BlitFlags clearFlags);
    void Reorder(CSprite& sprite);

    ZOrderList<CSprite> sprites;
    uint8_t alpha = OpaqueWeight;
};
