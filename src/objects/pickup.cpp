/*
 * Takes a pick-up from its taking to its removal. OnPickedUp marks it and tells the scripts, the
 * next LaserHit sets Hull to -1, and Update then announces the departure and returns false without
 * going through SKObject::Update.
 */
#include "objects/pickup.h"

#include "game/scene.h"
#include "objects/property_values.h"

SKNULL::SKNULL(SKScene& scene) : SKObject(scene)
{
    CollisionShape = HitShape::Sphere;
    IsObstacle = false;
    IsPickup = true;
}

bool SKNULL::Update(G3DScene& scene, G3DCamera* camera)
{
    // One that is shot before it is taken still goes the base class's way.
    if (!Taken || Hull >= 0)
        return SKObject::Update(scene, camera);

    Scene.BroadcastEvent(*this, Departure::Destroyed);
    return false;
}

// The collision pass follows the taking with a hit.
void SKNULL::OnEvent(const ObjectMessage& message)
{
    if (Taken && message.Type == ObjectEvent::LaserHit) {
        Shield = 0;
        Hull = -1;
    } else {
        SKObject::OnEvent(message);
    }
}

void SKNULL::OnPickedUp(SKObject& /*picker*/)
{
    Taken = true;
    Scene.FirePickedUpEvents(*this);
}

void SKHeal::SetProperty(const DefKey& key, PropertyId id)
{
    if (id == PropertyId::HealShield)
        Store(HealShield, IntegerOf(key));
    else
        SKObject::SetProperty(key, id);
}

void SKHeal::OnPickedUp(SKObject& picker)
{
    // The scripts hear of the taking before the shield is charged.
    SKNULL::OnPickedUp(picker);
    picker.ChargeShield(HealShield);
}
