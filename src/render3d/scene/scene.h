#pragma once

#include "engine/graphics/draw_target.h"
#include "render3d/scene/object.h"
#include "render3d/scene/object_list.h"

#include <memory>
#include <vector>

class CLayer;

// A list of objects that are drawn through one camera and updated together, newest first.
// It owns the objects; the camera and the layer that shows it are borrowed.
class G3DScene : public G3DObject {
public:
    explicit G3DScene(CLayer* layer = nullptr) : ownerLayer(layer) {}

    // Draws nothing without a camera.
    virtual void Render(const DrawTarget& target);

    // Removes the objects that are finished, and at the end frees all that were removed.
    virtual void UpdateAll();

    virtual std::vector<RadarInfo> GetRadarContacts() const;

    void Add(std::unique_ptr<G3DObject> object) { objects.Add(std::move(object)).OnAdded(); }

    // Both are safe in the middle of a walk.
    void Remove(const G3DObject& object) { objects.Remove(object); }
    void RemoveAll() { objects.RemoveAll(); }

    const ObjectList<G3DObject>& GetListed() const { return objects; }

    void SetCamera(G3DCamera* newCamera) { camera = newCamera; }
    G3DCamera* GetCamera() const { return camera; }

    void SetOwnerLayer(CLayer* layer) { ownerLayer = layer; }
    CLayer* GetOwnerLayer() const { return ownerLayer; }

    void SetLighting(bool on) { lighting = on; }
    bool HasLighting() const { return lighting; }

    const DrawTarget& GetLastTarget() const { return lastTarget; }

private:
    G3DCamera* camera = nullptr;
    ObjectList<G3DObject> objects;
    CLayer* ownerLayer;
    DrawTarget lastTarget{};
    bool lighting = false;
};
