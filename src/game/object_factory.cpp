/*
 * Makes objects from the text of a class key by walking a fixed table of keys and creation
 * functions from the top until one matches exactly, case included.
 */
#include "game/object_factory.h"

#include "objects/asteroid.h"
#include "objects/capital_ship.h"
#include "objects/fighter.h"
#include "objects/mine.h"
#include "objects/pickup.h"
#include "objects/player.h"
#include "objects/rocket.h"

namespace {

template <typename Class>
std::unique_ptr<SKObject> Create(SKScene& scene)
{
    return std::make_unique<Class>(scene);
}

// The rows share one function pointer type, so a class listed here must be constructible from an
// SKScene& alone.
constexpr struct {
    std::string_view key;
    std::unique_ptr<SKObject> (*create)(SKScene&);
} Classes[] = {
    {"SKAsteroid", Create<SKAsteroid>}, {"SKFighter", Create<SKFighter>}, {"SKRocket", Create<SKRocket>},
    {"SKPlayer", Create<SKPlayer>},     {"SKHeal", Create<SKHeal>},       {"SKCapitalShip", Create<SKCapitalShip>},
    {"SKMine", Create<SKMine>},         {"SKNULL", Create<SKNULL>},
};

}  // namespace

std::unique_ptr<SKObject> CreateObjectOfClass(std::string_view classKey, SKScene& scene)
{
    for (const auto& [key, create] : Classes) {
        if (key == classKey)
            return create(scene);
    }
    return nullptr;
}
