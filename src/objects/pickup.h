#pragma once

#include "objects/skobject.h"

#include <cstdint>

// A pick-up that does nothing by itself: the mission script hears that the player has taken it and gives the reward.
// Until then it can be shot like anything else; once taken it goes without an explosion.
class SKNULL : public SKObject {
public:
    explicit SKNULL(SKScene& scene);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void OnEvent(const ObjectMessage& message) override;
    void OnPickedUp(SKObject& picker) override;

private:
    bool Taken = false;
};

// A pick-up that also recharges the shield.
class SKHeal final : public SKNULL {
public:
    using SKNULL::SKNULL;

    void SetProperty(const DefKey& key, PropertyId id) override;
    void OnPickedUp(SKObject& picker) override;

private:
    int32_t HealShield = 0;
};
