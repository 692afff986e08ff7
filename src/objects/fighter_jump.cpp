#include "objects/fighter.h"

#include "game/scene.h"

namespace {

constexpr int32_t LineUpTicks = 80;
constexpr Fixed VanishingSpeed = 1258290;  // 19.2 units a tick
constexpr Fixed ArrivalSpeed = ToFixed(32);
constexpr Fixed BrakingDistance = 180005546;  // from ArrivalSpeed to rest: some 2747 units

}  // namespace

bool SKFighter::Jump()
{
    if (AIState == AI_TOHYPERSPACE)
        return ToHyperspace();

    FromHyperspace();
    return true;
}

bool SKFighter::ToHyperspace()
{
    if (StateTicks == 1)
        SteerDir = JumpDir;

    if (StateTicks < LineUpTicks) {
        SteerToward();
    } else {
        Speed += JumpAcceleration;
        if (Speed > VanishingSpeed) {
            Scene.RemoveObject(*this);
            Scene.BroadcastEvent(*this, Departure::JumpedOut);
            return false;
        }
    }
    Move();
    return true;
}

// The ship starts so far back that it comes to rest where the script has put it.
void SKFighter::FromHyperspace()
{
    if (StateTicks == 1) {
        Position = ToWorld({0, 0, -BrakingDistance});
        Speed = ArrivalSpeed;
    } else {
        Speed -= JumpAcceleration;
        if (Speed <= 0) {
            Speed = MaxSpeed;
            SetAIState(NextAIState);
        }
    }
    MoveDirect();
}
