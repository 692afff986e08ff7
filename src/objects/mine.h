#pragma once

#include "objects/combatant.h"

#include <cstdint>

// A gun that floats in space. It turns on the spot after an enemy and fires when it is on target. It looks for one
// only every RescanPeriod ticks, so it may idle for a while after a kill.
class SKMine final : public Combatant {
public:
    explicit SKMine(SKScene& scene);

    bool Update(G3DScene& scene, G3DCamera* camera) override;

    // Sets it off, whatever its hull. It stays in sight until the final blast.
    void Explode();

private:
    bool ExplosionTick() override;

    void Rescan();
    void Attack();
    bool Steer();

    int32_t ExplosionTicks = 0;
};
