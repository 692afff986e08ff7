#include "fuzz/support/flight.h"
#include "fuzz/support/harness.h"
#include "objects/player.h"

namespace {

constexpr int32_t Ticks = 64;
constexpr int32_t MostObjects = 24;

// Close before the player, so that they fight and collide at once.
void SpawnTemplatesOf(std::string_view fileName, SKScene& scene)
{
    CDefFile file;
    file.LoadA(fileName);
    int32_t count = 0;
    for (const DefSection& section : file.Sections()) {
        std::unique_ptr<SKObject> object = scene.CreateObject(section.name.substr(0, section.name.find(':')));
        if (!object)
            continue;
        object->Position = scene.Player->Position;
        object->Position += Vec3{(count % 3 - 1) * 2 * FixedOne, 0, (count + 4) * FixedOne};
        scene.AddObject(std::move(object));
        if (++count == MostObjects)
            break;
    }
}

}  // namespace

// The first file is a mission; the others are templates and weapons. One of each template of the last one takes part.
void Exercise(Input input)
{
    const std::vector<std::string> names = WriteFiles(input);
    Flight flight;
    if (!flight.Start(names.front()))
        return;
    SpawnTemplatesOf(names.back(), flight.scene);
    flight.Fly(Ticks);
}
