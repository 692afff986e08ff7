#pragma once

#include "engine/base/fixed.h"
#include "engine/base/rect.h"
#include "engine/graphics/if_missing.h"
#include "engine/graphics/sprite_def.h"

#include <cstdint>
#include <string_view>

class CSpriteLayer;

// Stands for a coordinate that CSprite::SetPosition is to leave as it is.
constexpr int32_t SPRITE_POS_KEEP = 87654321;

// One showing of a sprite definition: where it stands, which frame it shows and how that is blended. In a sprite
// layer it belongs to the layer, and its setters have the layer redraw what changed; outside one, BlitSprite draws
// it. It animates only when its user calls Animate. Until it has a definition it is empty and draws nothing.
class CSprite final : public Pooled {
public:
    static constexpr int32_t RandomFrame = -1;

    CSprite() = default;
    explicit CSprite(std::u16string_view sprName) { Load(sprName); }

    // A fresh sprite of the other's definition. Nothing of the other's state is copied.
    CSprite(const CSprite& other);
    CSprite& operator=(const CSprite&) = delete;

    // These keep the position and the animation. They return false, leaving the sprite empty, only for a file that
    // is quietly missing.
    bool Load(std::u16string_view sprName, IfMissing ifMissing = IfMissing::Fatal);
    bool LoadA(std::string_view sprName, IfMissing ifMissing = IfMissing::Fatal);
    bool LoadBitmap(std::u16string_view imageName, IfMissing ifMissing = IfMissing::Fatal);
    bool LoadBitmapA(std::string_view imageName, IfMissing ifMissing = IfMissing::Fatal);

    // Copies of the sprite start with these flags too.
    void LoadBitmapAt(std::u16string_view imageName, int32_t newX, int32_t newY, int32_t newZ, BlitFlags defaultFlags);

    // Makes the whole image the sprite's only frame.
    void SetImage(ImageRef image, BlitFlags defaultFlags = 0);

    int32_t GetX() const { return x; }
    int32_t GetY() const { return y; }
    int32_t GetZ() const { return z; }
    int32_t GetWidth() const { return definition ? definition->image->width : 0; }       // of a frame, unzoomed
    int32_t GetHeight() const { return definition ? definition->GetFrameHeight() : 0; }  // of a frame, unzoomed
    int32_t GetFrame() const { return frame; }
    int32_t GetFrameCount() const { return definition ? definition->GetFrameCount() : 0; }
    uint8_t GetAlpha() const { return alpha; }
    Fixed GetAngle() const { return angle; }
    int32_t GetZoom() const { return zoom; }
    BlitFlags GetFlags() const { return flags; }
    bool IsVisible() const { return !(flags & INVISIBLE); }
    bool IsAnimating() const { return animator.IsPlaying(); }
    const CSpriteDef* GetDefinition() const { return definition.get(); }
    SpriteAnimator::Animations GetAnimations() const;

    // The whole strip of a sprite that is not empty, shared with every sprite of the same file.
    CImage& GetImage() const { return *definition->image; }

    // The index in the image of the current frame's first pixel.
    size_t GetFrameOffset() const;

    // A new z puts the sprite above the others of that z in its layer.
    void SetPosition(int32_t newX, int32_t newY, int32_t newZ = SPRITE_POS_KEEP);
    void SetFrame(int32_t newFrame);  // ignores a frame that the strip lacks
    void SetAlpha(int32_t newAlpha);  // the low 8 bits; 32 and above are opaque
    bool AddAlpha(int32_t delta);     // stays within 0 to 32; returns whether the alpha changed
    void SetAngle(Fixed degrees);
    void SetZoom(int32_t newZoom);
    void SetVisible(bool visible);
    void AddFlags(BlitFlags bits);
    void SetFlags(BlitFlags word) { flags = word; }  // the only setter that asks for no redraw

    // Has the layer redraw where the sprite is now, and where it will be when the next frame is drawn.
    void MarkChanged();

    void PlayAnimation(std::string_view name) { animator.Play(GetAnimations(), name); }
    void Animate();

    // A rectangle that holds everything the sprite draws, with the offset subtracted from its position.
    Rect GetBounds(int32_t offsetX = 0, int32_t offsetY = 0) const;
    bool HitTest(int32_t pointX, int32_t pointY, int32_t offsetX = 0, int32_t offsetY = 0) const;

private:
    friend class CSpriteLayer;

    void ResetFromDef(SpriteDefRef newDefinition);

    template <typename T>
    void Change(T& field, T value);

    SpriteDefRef definition;
    BlitFlags flags = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;  // compared unsigned, so a negative z is on top
    uint8_t alpha = OpaqueWeight;
    int32_t frame = 0;  // -1 until a striped definition has given a frame that exists
    Fixed angle = 0;
    int32_t zoom = NormalZoom;
    bool changed = false;  // the old place is already invalid; the layer's update invalidates the new one
    SpriteAnimator animator;
    CSpriteLayer* layer = nullptr;
};
