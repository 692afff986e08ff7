#pragma once

#include "engine/base/memory.h"

#include <array>
#include <cstddef>

class CSprite;
class CSpriteLayer;
class G3DCamera;
class SKObject;

// What shows the player where the target and the nearest other enemies are: arrows at the rim of the cockpit's
// window for those out of sight, and a square around a target in sight. The arrows are sprites that it keeps in the
// cockpit's layer, which must outlive it.
class TargetMarkers : public Pooled {
public:
    static constexpr size_t EnemyCount = 3;

    explicit TargetMarkers(CSpriteLayer& cockpit);
    TargetMarkers(const TargetMarkers&) = delete;
    TargetMarkers& operator=(const TargetMarkers&) = delete;
    ~TargetMarkers();

    void HideAll();
    // Null and disabled enemies get no mark.
    void MarkTarget(const SKObject* target, const G3DCamera& camera);
    void MarkEnemy(size_t index, const SKObject* enemy, const G3DCamera& camera);

private:
    CSpriteLayer& cockpit;
    std::array<CSprite*, 1 + EnemyCount> arrows{};  // the target's comes first
};
