#pragma once

#include "render3d/maths/vec3l.h"

#include <cstdint>
#include <string>

enum class SceneEventKind {
    Time = 1,
    GroupMemberDestroyed = 2,
    ShipDisabled = 3,
    ShipDestroyed = 4,
    ShipArrived = 6,
    ObjectPickedUp = 7,
    PositionReached = 8,
    GroupMemberPickedUp = 10,
};

// How an object left the world, as its callbacks are told.
enum class Departure : int32_t { Destroyed = 0, JumpedOut = 1 };

// A script function that waits for something to happen in the scene.
struct SceneEvent {
    SceneEventKind kind;
    std::string callback;
    std::string name{};  // of the object or group that it watches
    uint64_t dueTick = 0;
    Vec3L point{};
    int64_t radius = 0;   // 16.16
    uint64_t serial = 0;  // rises in the order of registration
};
