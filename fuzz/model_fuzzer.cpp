/*
 * Loads a model and its textures from the input into the shared model and texture tables, then
 * draws one object with that model at two depths and runs the sphere, mesh, ray and segment tests
 * on it. The tables are emptied first, and the collision mesh is prepared before any test asks for
 * it.
 */
#include "fuzz/support/flight.h"
#include "fuzz/support/harness.h"
#include "objects/intersection.h"
#include "objects/skobject.h"
#include "render3d/models/texture.h"
#include "render3d/scene/camera.h"

#include <filesystem>

namespace {

constexpr Vec3L Eye{};
constexpr Vec3 Ahead{0, 0, FixedOne};
constexpr Fixed Reach = 8 * FixedOne;

void Collide(const SKObject& object)
{
    CollideSpheres(object, object, Reach);
    CollideSphereMesh(object, object.Position, FixedOne);
    RaySphereHit(object, Eye, Ahead, Reach);
    SegmentMeshHit(object, Eye, {0, 0, Reach}, Reach);
}

}  // namespace

// The first file is a model; the others are its textures.
void Exercise(Input input)
{
    FreeModels();
    FreeTextures();
    const int32_t model = GetModel(std::filesystem::path(WriteFiles(input).front()).filename().string());
    if (model == NoModel)
        return;
    PrepareCollisionMesh(*ModelTable[model]);

    Flight flight;
    SKObject& object = flight.scene.AddObject(std::make_unique<SKObject>(flight.scene));
    object.CollisionShape = HitShape::Mesh;
    object.Radius = ModelTable[model]->radius;
    object.MaxFaceSize = 100 * FixedOne;
    object.NearModel = object.CollisionModel = model;
    // Both depths below, 0.5 and 4, stay short of this limit of 8.
    object.MidDistance = object.FarDistance = object.PointDistance = Reach;
    for (const Fixed depth : {FixedOne / 2, 4 * FixedOne}) {
        object.Position = {0, 0, depth};
        // The shift gives angles of 256 and 2048 for the two depths, so each pass sees the model
        // from another side.
        object.SetAngles(300, depth >> 7, 0);
        // Toggled on each pass, so one of the two pictures is drawn with lighting and the other
        // without.
        flight.scene.SetLighting(!flight.scene.HasLighting());
        flight.Draw();
        Collide(object);
    }
}
