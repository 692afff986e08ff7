/*
 * Turns a mesh object by adding its rotation to its angles and rebuilding the orientation from
 * them, before the base class does the rest of the update.
 */
#include "objects/asteroid.h"

#include "objects/property_values.h"

SKAsteroid::SKAsteroid(SKScene& scene) : SKObject(scene)
{
    CollisionShape = HitShape::Mesh;
    NoKillCredit = true;
}

bool SKAsteroid::Update(G3DScene& scene, G3DCamera* camera)
{
    Angles += Rotation;
    UpdateOrientation();
    return SKObject::Update(scene, camera);
}

void SKAsteroid::SetProperty(const DefKey& key, PropertyId id)
{
    if (id == PropertyId::Rotation)
        Store(Rotation, VectorOf(key));  // without Spinning, which would turn it twice
    else
        SKObject::SetProperty(key, id);
}
