/*
 * Runs a scene's frame and its tick by walking the object list.
 */
#include "render3d/scene/scene.h"

#include "render3d/raster/render_state.h"

void G3DScene::Render(const DrawTarget& target)
{
    lastTarget = target;
    // Set before the walk, since the rasterisers draw into this global.
    FrameTarget = target.pixels;
    if (!camera)
        return;

    for (G3DObject& object : objects)
        object.Draw(*this, *camera);
}

void G3DScene::UpdateAll()
{
    for (G3DObject& object : objects) {
        if (!object.Update(*this, camera))
            objects.Remove(object);
    }
    // Waits for the walk to end, because erasing shifts the entries that the iterator counts by
    // position.
    objects.FreeRemoved();
}

std::vector<RadarInfo> G3DScene::GetRadarContacts() const
{
    std::vector<RadarInfo> contacts;
    for (const G3DObject& object : objects) {
        if (const auto info = object.GetRadarInfo())
            contacts.push_back(*info);
    }
    return contacts;
}
