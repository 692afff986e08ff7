/*
 * Decides where the ship should point and turns it there. Think picks a handler by AIState; the
 * handler usually sets SteerDir and calls SteerToward, which turns the ship by one tick and
 * reports whether the target is in its sights. Only Attack keeps that report, in Aligned, so only
 * an attack run leads to shooting. EvadeStep comes before Think and can take the tick from it,
 * while Evading and EvadeCounter carry a hit over to ShakeOff or GoTo.
 */
#include "objects/fighter.h"

#include "game/scene.h"
#include "objects/steering.h"

#include <cstdlib>

namespace {

constexpr Fixed SightTolerance = 6144;  // the sine of some 5.4 degrees
constexpr Fixed MissileSightRange = ToFixed(96);
constexpr Fixed RollDeadZone = 100;
constexpr Fixed LeadAllowance = ToFixed(1.2);

constexpr Fixed CloseRange = ToFixed(3);      // too close for an attack run, and close enough to have arrived
constexpr Fixed TurnBackRange = ToFixed(12);  // room enough to face an attacker
constexpr int32_t SearchPeriod = 35;
constexpr int32_t DetourTicks = 250;  // for which a hit drives a ship from its destination
constexpr Vec3L DefaultWayPoint{-1, -1, -1};

}  // namespace

void SKFighter::Think()
{
    if (AIState == AI_INTERCEPT)
        return Intercept();
    if (AIState == AI_CRUISE)
        return Cruise();

    const SKObject* target = GetTarget();
    if (!target)
        return;

    // This settles on a run or a retreat at once, and the matching branch below carries it out in
    // the same tick.
    if (AIState == AI_STOATTACK)
        ToAttack(*target);

    if (AIState == AI_SATTACK) {
        Attack(*target);
    } else if (AIState == AI_SGOAWAY) {
        Rescan();
        // Rescan may have changed the target, so it is fetched again. It cannot be null here,
        // since Rescan only ever swaps in an enemy it has found.
        GoAway(*GetTarget());
    } else if (AIState == AI_GOTO) {
        GoTo(*target);
    }
}

bool SKFighter::SteerToward()
{
    const Vec3 aim = InOwnAxes(*this, SteerDir);
    PitchToward(aim);
    if (std::abs(aim.x) > RollDeadZone)
        RollToward(aim);
    return IsInSights(aim, SightTolerance, UseMissile ? MissileSightRange : LaserSightRange);
}

// True if an obstacle has taken up this tick. A ship under fire that already points away has other worries.
bool SKFighter::EvadeStep()
{
    if (!EvadeVector)
        return false;

    const Vec3 away = InOwnAxes(*this, *EvadeVector);
    // Half of FixedOne is the cosine of 60 degrees: a nose within that angle of the way out counts
    // as pointing away.
    if (away.z > FixedOne / 2 && Evading)
        return false;

    Yaw((away.x < 0) == (away.y < 0) ? -MaxDz : MaxDz);
    Pitch(away.y < 0 ? -MaxDx : MaxDx);
    Aligned = false;
    return true;
}

void SKFighter::StartEvading()
{
    Evading = true;
    // The full value marks a hit not yet answered. Only ShakeOff and GoTo count it down, so a hit
    // during an attack run waits until the ship breaks away. A new hit starts it afresh.
    EvadeCounter = EvadeTicks;
}

void SKFighter::Intercept()
{
    if (const SKObject* enemy = PickEnemy())
        SetTarget(enemy);
    else
        AIState = AI_CRUISE;
}

void SKFighter::Cruise()
{
    if (StateTicks % SearchPeriod == 0)
        return SetAIState(AI_INTERCEPT);

    SteerDir = DirectionTo(Position, WayPoint.value_or(DefaultWayPoint));
    SteerToward();
}

void SKFighter::ToAttack(const SKObject& target)
{
    if (DistanceBetween(*this, target) > CloseRange) {
        AIState = AI_SATTACK;
    } else {
        AIState = AI_SGOAWAY;
        Aligned = false;
    }
}

void SKFighter::Attack(const SKObject& target)
{
    if (LeadTarget(target, LeadAllowance))
        Aligned = SteerToward();
}

void SKFighter::Rescan()
{
    if (RescanCountdown >= 0)
        return;

    RescanCountdown = RescanPeriod;
    const SKObject* enemy = PickEnemy();
    if (enemy && enemy != GetTarget())
        SetTarget(enemy);
}

void SKFighter::GoAway(const SKObject& target)
{
    if (Evading)
        return ShakeOff(target);

    SteerDir = DirectionTo(target.Position, Position);
    SteerToward();
    // With an AttackDist of 20 and a target radius of 5, the ship turns back once the distance
    // passes 30.
    if (DistanceBetween(*this, target) > AttackDist + int64_t{2} * target.Radius)
        AIState = AI_STOATTACK;
}

// Hit while breaking away, the ship turns to fight if it has the room, and otherwise makes for the target's tail.
void SKFighter::ShakeOff(const SKObject& target)
{
    if (EvadeCounter == EvadeTicks) {
        if (Target == Attacker && DistanceBetween(*this, target) > TurnBackRange) {
            Evading = false;
            AIState = AI_STOATTACK;
            return;
        }
        // The point lies behind the target by one unit more than AttackDist. The direction is
        // worked out on the first tick only and then held while the counter runs.
        SteerDir = DirectionTo(Position, target.Position - target.Forward().Scaled(AttackDist + FixedOne));
        SteerToward();
    }

    Evading = --EvadeCounter > 0;
    SteerToward();
}

void SKFighter::GoTo(const SKObject& destination)
{
    if (!Evading)
        return Approach(destination);

    if (EvadeCounter == EvadeTicks)
        SteerDir = DirectionTo(destination.Position, Position);
    // Ends the detour when the counter reaches 480 - 250 = 230, which is 250 ticks after the hit
    // was first answered.
    Evading = --EvadeCounter > EvadeTicks - DetourTicks;
    SteerToward();
}

void SKFighter::Approach(const SKObject& destination)
{
    SteerDir = DirectionTo(Position, destination.Position);
    SteerToward();
    if (DistanceBetween(*this, destination) < CloseRange) {
        // The state changes before the script hears of it, so that a new order given by the script
        // is not overwritten.
        SetAIState(AI_CRUISE);
        Scene.FireArrivedEvents(*this);
    }
}
