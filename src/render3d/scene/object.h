#pragma once

#include "engine/base/memory.h"
#include "engine/graphics/pixel.h"
#include "render3d/maths/vec3l.h"

#include <optional>
#include <string_view>

class G3DCamera;
class G3DScene;

// What a scene tells its effects.
enum class EffectEvent {
    ObjectRemoved,  // the other object leaves the world
    ViewChanged,    // the camera has a new viewport
};

// How an object shows on the radar.
struct RadarInfo {
    Vec3 point;  // in camera space, as of the object's last draw
    Pixel color = 0;
    Fixed radius = 0;
    bool isTarget = false;  // filled in by the scene
};

// Anything that has a place in the world: a scene draws it each frame and updates it each tick.
// The base does neither.
class G3DObject : public Pooled {
public:
    G3DObject() = default;
    G3DObject(const G3DObject&) = delete;
    G3DObject& operator=(const G3DObject&) = delete;
    virtual ~G3DObject() = default;

    virtual void Draw(G3DScene& /*scene*/, G3DCamera& /*camera*/) {}
    virtual void OnEffectEvent(G3DScene& /*scene*/, EffectEvent /*event*/, const G3DObject* /*other*/) {}

    // False when the object is finished; its list then removes it.
    virtual bool Update(G3DScene& /*scene*/, G3DCamera* /*camera*/) { return true; }

    virtual std::optional<RadarInfo> GetRadarInfo() const { return std::nullopt; }
    virtual void OnAdded() {}
    virtual std::string_view GetClassName() const { return "Abstract G3DObject"; }

    Vec3L Position;
};
