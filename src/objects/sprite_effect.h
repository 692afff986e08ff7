#pragma once

#include "engine/graphics/blit.h"
#include "objects/object_handle.h"
#include "render3d/scene/object.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CSprite;
class SpriteTriple;

// Where an effect is: at a point of the world, or carried by an object.
struct EffectAnchor {
    static EffectAnchor At(const Vec3L& point) { return {.Point = point}; }
    static EffectAnchor On(const SKObject& parent, const Vec3& offset = {})
    {
        return {.Parent = &parent, .Offset = offset};
    }

    Vec3L Point{};
    const SKObject* Parent = nullptr;
    Vec3 Offset{};  // in the parent's own axes
};

// A sprite in the 3D world that always faces the camera and is hidden when its centre is. One that an object
// carries ends when that object leaves the world. The scene owns it, or else an object that draws it itself.
class SpriteEffect : public G3DObject {
public:
    static constexpr int32_t UnitScale = 1024;

    SpriteEffect(std::unique_ptr<CSprite> sprite, const EffectAnchor& anchor, Fixed size, int32_t scale,
                 const G3DCamera* camera);
    SpriteEffect(std::unique_ptr<SpriteTriple> triple, const EffectAnchor& anchor, Fixed size, int32_t scale,
                 const G3DCamera* camera);
    ~SpriteEffect() override;

    void Draw(G3DScene& scene, G3DCamera& camera) override;
    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void OnEffectEvent(G3DScene& scene, EffectEvent event, const G3DObject* other) override;

    // Null for an effect with a triple.
    const std::shared_ptr<CSprite>& GetSprite() const { return Sprite; }

    Fixed Size;  // at UnitScale it is half this wide
    int32_t Scale;
    int32_t Alpha = 0;  // of a triple; a single sprite keeps its own

private:
    SpriteEffect(const EffectAnchor& anchor, Fixed size, int32_t scale, const G3DCamera* camera);

    void TakeClip(const G3DCamera* camera);
    void UpdateAttachedPosition();
    CSprite* ZoomedSprite(Fixed depth);

    BlitClip Clip{};
    ObjectHandle Parent;
    Vec3 Offset;
    std::unique_ptr<SpriteTriple> Triple;
    std::shared_ptr<CSprite> Sprite;  // shared only so that an exploding object can tell when it is gone
    bool Alive = true;
};

// A flash or fireball: a copy of a sprite that grows and fades while one of its animations plays, and then ends.
class TimedSpriteEffect final : public SpriteEffect {
public:
    TimedSpriteEffect(const CSprite& pattern, const EffectAnchor& anchor, Fixed size, int32_t scale,
                      const G3DCamera* camera, std::string_view animation);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
};

// The flare where a capital ship's shield stops a bolt: a copy of a sprite that runs through five frames.
class ShieldFlash final : public SpriteEffect {
public:
    ShieldFlash(const CSprite& pattern, const EffectAnchor& anchor, Fixed size, int32_t scale, const G3DCamera* camera);

    bool Update(G3DScene& scene, G3DCamera* camera) override;

private:
    static constexpr int32_t FirstStep = 64;

    int32_t FlashStep = FirstStep;
};

// Empty for a sprite without animations.
std::string_view RandomAnimationName(const CSprite& sprite);
