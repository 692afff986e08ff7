#pragma once

#include "objects/object_event.h"
#include "objects/object_handle.h"
#include "render3d/scene/line.h"

#include <cstdint>
#include <optional>

class SKScene;

// Bolts fired and bolts that have hit, since the game started.
inline int32_t ShotCount = 0;
inline int32_t LaserHitCount = 0;

// A short glowing beam that flies straight until it hits or its lifetime ends.
// The scene owns it. A bolt that has hit is drawn once more, so that it is seen to arrive.
class LaserBolt final : public G3DLine {
public:
    // The colour, the lifetime and the damage are those of the shooter's guns. The direction is a unit vector.
    LaserBolt(const SKObject& shooter, const Vec3L& position, const Vec3& direction, Fixed speed);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void Draw(G3DScene& scene, G3DCamera& camera) override;

private:
    void Collide();
    std::optional<Vec3> HitPoint(const SKObject& object) const;
    void Strike(SKObject& object, const Vec3& point);

    SKScene& Scene;
    ObjectHandle Shooter;  // may be gone before the bolt lands
    Vec3 Direction;
    Vec3 Step;  // per tick
    Impact Payload;
    int32_t Lifetime;
    int32_t Ticks = 0;
    bool HasHit = false;
    bool Finished = false;
};
