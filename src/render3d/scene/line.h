#pragma once

#include "render3d/scene/object.h"

// A glowing beam between two points, added onto the frame and about 16 pixels wide at a depth of 1.
class G3DLine : public G3DObject {
public:
    void Draw(G3DScene& scene, G3DCamera& camera) override;

    Vec3 EndA;  // both relative to Position, in world axes
    Vec3 EndB;
    Pixel Color = 0;  // a dim step: the glow multiplies it by up to 15, a beam of a single pixel by 31
};
