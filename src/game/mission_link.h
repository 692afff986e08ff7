#pragma once

#include "game/difficulty.h"

#include <cstdint>
#include <memory>
#include <string_view>

class G3DBackground;
class SKObject;
struct WeaponRecord;

// What a scene, its objects and its script ask of the mission that they play.
class MissionLink {
public:
    // A new object made from the named template and not yet added to the scene, or null.
    virtual std::unique_ptr<SKObject> ResolveTemplate(std::string_view name) = 0;

    // Makes the named weapon the default of a bay (1 to 3) and returns its record, or null if the
    // mission has no such weapon.
    virtual WeaponRecord* SelectWeapon(int32_t bay, std::string_view name) = 0;

    // Replaces the stars and nebulas by those of a section of the mission's background file.
    virtual void LoadBackground(G3DBackground& background, std::string_view section) const = 0;

    virtual Difficulty GetDifficulty() const = 0;

protected:
    ~MissionLink() = default;
};
