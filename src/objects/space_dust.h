#pragma once

#include "objects/skobject.h"

#include <array>

// Specks that make the player's motion visible. They fill a small cube around the camera, which repeats endlessly
// and slides past at twice the camera's speed. The scene draws its dust, but neither lists nor updates it.
class SpaceDust final : public SKObject {
public:
    explicit SpaceDust(SKScene& scene);

    void Draw(G3DScene& scene, G3DCamera& camera) override;

private:
    std::array<Vec3, 300> Points;
};

// Takes the place of the dust during a jump, and leaves the view to the tunnel.
class HyperspaceDust final : public SKObject {
public:
    using SKObject::SKObject;

    void Draw(G3DScene& /*scene*/, G3DCamera& /*camera*/) override {}
};
