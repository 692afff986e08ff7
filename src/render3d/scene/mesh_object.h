#pragma once

#include "render3d/maths/mat3.h"
#include "render3d/models/model.h"
#include "render3d/scene/object.h"

#include <cstdint>

// An object that is drawn from up to three models, coarser with its depth, and beyond them as a dot.
// Every game object is one, and moves itself by writing Position and Orientation.
class G3DMeshObject : public G3DObject {
public:
    // The DrawMode of small craft: they twinkle from afar, and vanish as soon as their centre passes the camera.
    static constexpr int32_t SmallCraftMode = 1;

    void Draw(G3DScene& scene, G3DCamera& camera) override;
    std::optional<RadarInfo> GetRadarInfo() const override;

    // In whole steps of 4096 to the turn.
    void SetAngles(int32_t x, int32_t y, int32_t z);

    // Builds Orientation from Angles: about x first, then y, then z.
    void UpdateOrientation();

    // Both as of the last draw. Out of range (8192 units on an axis), the centre keeps its earlier value.
    bool IsInRange() const { return inRange; }
    const Vec3& GetCentre() const { return centre; }  // in camera space

    int32_t DrawMode = 0;
    int32_t NearModel = NoModel;  // indices into ModelTable
    int32_t MidModel = NoModel;
    int32_t FarModel = NoModel;
    Fixed MidDistance = 0;  // the depths beyond which the mid model, the far model and the dot take over
    Fixed FarDistance = 0;
    Fixed PointDistance = 0;
    Mat3 Orientation;
    Vec3 Angles;  // 16.16 steps, so that a slow spin can add up

private:
    bool IsInFrustum(Fixed radius) const;
    const G3DModel* ChooseModel() const;
    void DrawDot(const G3DCamera& camera) const;

    bool inRange = false;
    Vec3 centre;
};
