#pragma once

#include "objects/skobject.h"

#include <cstdint>

// A missile. It flies straight, or homes on its target, until it touches something or burns out; either way it
// explodes. Laser bolts pass through it.
class SKRocket final : public SKObject {
public:
    explicit SKRocket(SKScene& scene);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void OnEvent(const ObjectMessage& message) override;
    void SetProperty(const DefKey& key, PropertyId id) override;
    Impact GetCollisionDamage() override;

    // Null is allowed.
    void SetTarget(const SKObject* target) { Target = target; }

    bool Homing = false;

private:
    void Steer(const SKObject& target);
    void Detonate();
    void SetExhaust(const DefKey& key);

    ObjectHandle Target;
    int32_t Damage = 0;
    int32_t Lifetime = 130;              // ticks left
    G3DObject* ExhaustEffect = nullptr;  // the scene's; it ends when the missile starts to explode
};
