#pragma once

#include "render3d/maths/vec3.h"

#include <cstdint>

class SKObject;

enum class ObjectEvent {
    LaserHit,
    Removed,  // another object has left the world
    Collision,
    ViewChanged,  // the camera has a new viewport
    TargetLost,   // every other object has been deleted
};

// Where damage goes once the shield is down.
enum class HitKind { System, Hull, SilentHull };

struct Impact {
    int32_t Damage = 0;
    HitKind Kind = HitKind::Hull;
};

// What an object is told. It is handled at once and never kept.
struct ObjectMessage {
    static ObjectMessage LaserHit(Impact impact, const Vec3& point = {}, SKObject* shooter = nullptr)
    {
        return {ObjectEvent::LaserHit, impact.Damage, impact.Kind, point, shooter};
    }
    static ObjectMessage Collision(Impact impact, SKObject& other)
    {
        return {ObjectEvent::Collision, impact.Damage, impact.Kind, {}, &other};
    }
    static ObjectMessage Removed(SKObject& object) { return {.Type = ObjectEvent::Removed, .Other = &object}; }
    static ObjectMessage ViewChanged() { return {ObjectEvent::ViewChanged}; }
    static ObjectMessage TargetLost() { return {ObjectEvent::TargetLost}; }

    ObjectEvent Type;
    int32_t Damage = 0;
    HitKind Kind = HitKind::Hull;
    Vec3 Point{};               // of a laser hit, in the axes of the object that is hit
    SKObject* Other = nullptr;  // the shooter (if it still exists), the object collided with, or the one removed
};
