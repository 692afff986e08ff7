#pragma once

#include "objects/fighter.h"

#include <cstdint>
#include <optional>

// A big ship that keeps its course while its turrets fight. Of a fighter's states it obeys only AI_GOTO and the two
// jumps. Whatever collides with it is destroyed.
class SKCapitalShip final : public SKFighter {
public:
    explicit SKCapitalShip(SKScene& scene);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void OnEvent(const ObjectMessage& message) override;
    void SetProperty(const DefKey& key, PropertyId id) override;
    Impact GetCollisionDamage() override;

private:
    void RemoveTarget() override;
    void ShowShieldFlash(const ObjectMessage& hit);

    void UpdateTurrets();
    std::optional<Vec3L> TurretPosition(int32_t gun) const;
    void FireTurret(const Vec3L& turret, const SKObject& target);

    ObjectHandle TurretTarget;
    uint32_t GunSeed = 0;  // picks the vertices of the hull on which the turrets sit
};
