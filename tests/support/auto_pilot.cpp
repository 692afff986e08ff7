/*
 * Plays the game through its keys. Each call of Fly takes one look: it picks a destination,
 * converts its position to the ship's own axes, bends the course round obstacles, turns the course
 * into two angles, and sets the keys for steering, throttle and guns before it lets the game run
 * on. Keys stay down between looks, and heldKeys records which ones, so whatever is held must go
 * through SetKey.
 */
#include "tests/support/auto_pilot.h"

#include "objects/player.h"
#include "tests/support/test_game.h"
#include "tests/support/units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int32_t FireKey = KeyButton1;
constexpr int32_t WeaponKey = KeyButton2;
constexpr int32_t FasterKey = KeyButton3;
constexpr int32_t SlowerKey = KeyButton4;
constexpr int32_t JumpKey = KeyButton5;

constexpr double StepsPerRadian = 2048 / std::numbers::pi;
constexpr double GunRange = 31;
constexpr double StandOff = 17;     // from a capital ship, where it starts to brake
constexpr double SupplyRange = 18;  // how far it goes out of its way in a lull

bool IsEnemy(const SKObject& object)
{
    return object.TargetType == TargetKind::Enemy && !object.Exploding;
}

// The missions put a ship that must survive into this group, and tell the player so.
bool IsWantedAlive(const SKObject& object)
{
    return object.Group == "Quarry";
}

}  // namespace

double AutoPilot::Sighting::Distance() const
{
    return std::hypot(x, y, z);
}

double AutoPilot::Sighting::OffCourse() const
{
    return std::hypot(x, y);
}

AutoPilot::AutoPilot(TestGame& game) : game(game), yaw{KeyLeft, KeyRight}, pitch{KeyUp, KeyDown} {}

void AutoPilot::Fly()
{
    if (Ship().JumpFlag != SKPlayer::NoJump)
        game.Hit(JumpKey);

    if (const SKObject* destination = ChooseDestination()) {
        // ShouldFlyStraight advances a counter, so it is asked once a look. Flying straight means
        // a made-up point dead ahead, which gives two zero angles unless an obstacle bends the
        // course.
        const Sighting wanted = ShouldFlyStraight(*destination) ? Sighting{0, 0, GunRange} : Sight(*destination);
        const Sighting course = AvoidObstacles(wanted, *destination);
        Steer(yaw, std::atan2(course.x, course.z));
        Steer(pitch, std::atan2(course.y, std::hypot(course.x, course.z)));
        WorkThrottle(*destination);
        WorkGuns();
    } else {
        ReleaseKeys();
    }
    game.Stall(ReactionTicks * game.Battle().GetUpdatePeriod());
}

void AutoPilot::ReleaseKeys()
{
    while (!heldKeys.empty())
        SetKey(*heldKeys.begin(), false);
}

const SKPlayer& AutoPilot::Ship() const
{
    return game.Player();
}

AutoPilot::Sighting AutoPilot::Sight(const SKObject& object) const
{
    const Vec3L offset = object.Position - Ship().Position;
    Vec3 local{static_cast<Fixed>(offset.x), static_cast<Fixed>(offset.y), static_cast<Fixed>(offset.z)};
    local.ToObjectSpace(Ship().Orientation);
    return {InUnits(local.x), InUnits(local.y), InUnits(local.z)};
}

const SKObject* AutoPilot::ChooseDestination() const
{
    // An enemy target within gun range comes first, then the first pick-up in list order within
    // supply range, not the nearest, and then the target whatever it is, which may be null.
    const SKObject* target = Ship().GetTarget();
    if (target && IsEnemy(*target) && Sight(*target).Distance() < GunRange)
        return target;

    for (const SKObject& object : game.Scene().Objects) {
        if (object.IsPickup && object.IsCollide && Sight(object).Distance() < SupplyRange)
            return &object;
    }
    return target;
}

AutoPilot::Sighting AutoPilot::AvoidObstacles(Sighting course, const SKObject& destination) const
{
    constexpr double LookAhead = 6;
    constexpr double Clearance = 1.2;

    if (destination.IsCapital && Ship().Speed == 0)
        return course;

    // Only things nearer than this count, and the strict comparison keeps a destination that is
    // being steered for from being its own obstacle. For a capital ship the limit is GunRange, so
    // the ship itself can count.
    double nearest = destination.IsCapital ? GunRange : course.Distance();
    for (const SKObject& object : game.Scene().Objects) {
        if (!object.IsObstacle || !object.IsCollide || object.NotCollide || object.IsPlayer)
            continue;
        const Sighting obstacle = Sight(object);
        const double radius = InUnits(object.Radius);
        const bool isInTheWay = obstacle.z > 0 && obstacle.z < radius + LookAhead &&
                                obstacle.OffCourse() < radius + Clearance && obstacle.Distance() < nearest;
        if (isInTheWay) {
            nearest = obstacle.Distance();
            // Away from the obstacle at 45 degrees: one at (3, 4, 6) gives the course (-3, -4, 5).
            course = {-obstacle.x, -obstacle.y, obstacle.OffCourse()};
        }
    }
    return course;
}

// Missiles while they last, and the EMP for a ship that is wanted alive.
int32_t AutoPilot::ChooseBay(const SKObject& enemy) const
{
    // Bay 0 is not tried here; it is the answer when nothing suits, and WorkGuns then goes for it.
    for (int32_t bay = 1; const WeaponRecord* weapon = Ship().GetWeapon(bay); ++bay) {
        const bool isHeavy = weapon->Name == "Torpedoes" || weapon->Name == "Rockets";
        const bool suits = enemy.IsCapital ? isHeavy : weapon->Name == "Seekers" && enemy.DifficultyScaled;
        if (IsWantedAlive(enemy) ? weapon->Name == "EMP" : suits && weapon->Ammo > 0)
            return bay;
    }
    return 0;
}

// Two ships can circle each other for ever, until one of them makes room.
bool AutoPilot::ShouldFlyStraight(const SKObject& destination)
{
    constexpr int32_t Patience = 200;
    constexpr int32_t StraightTicks = 100;
    constexpr double TurningCircle = 8;

    const bool isCircling = Sight(destination).Distance() < TurningCircle && !Ship().InCrosshair;
    // Each circling look adds 8, and any other look clears the count until it passes 200. The 26th
    // look in a row makes it 208, and the ship flies straight for 12 looks, until 304 sets it back
    // to 0.
    circlingTicks = isCircling || circlingTicks > Patience ? circlingTicks + ReactionTicks : 0;
    if (circlingTicks > Patience + StraightTicks)
        circlingTicks = 0;
    return circlingTicks > Patience;
}

// A held key turns the ship ever faster, so it is let go before the ship would swing past.
void AutoPilot::Steer(Axis& axis, double angle)
{
    const int32_t key = angle < 0 ? axis.lowKey : axis.highKey;
    const int32_t otherKey = angle < 0 ? axis.highKey : axis.lowKey;
    // Takes the rate to grow by 2 a tick, so that 2 * heldTicks + 8 is its mean over the coming 8
    // ticks, up to MaxDx. Below that limit a fresh press needs an angle above 0.6 * 8 * 8 = 38.4
    // steps, and a key held for 8 ticks stays down above 115.2.
    const int32_t meanRate = std::min(2 * axis.heldTicks + ReactionTicks, Ship().MaxDx);
    // While the opposite key is held, this look only lets it go; the turn can start with the next.
    const bool turn = !heldKeys.contains(otherKey) && std::abs(angle) * StepsPerRadian > 0.6 * meanRate * ReactionTicks;

    SetKey(otherKey, false);
    SetKey(key, turn);
    axis.heldTicks = turn ? axis.heldTicks + ReactionTicks : 0;
}

// It stops short of a capital ship, and creeps up on a pick-up.
void AutoPilot::WorkThrottle(const SKObject& destination)
{
    const double distance = Sight(destination).Distance();
    Fixed wanted = Ship().MaxSpeed;
    if (destination.IsCapital && distance < StandOff)
        wanted = 0;
    else if (destination.IsCollide && distance < 7)
        wanted = Ship().MaxSpeed / 2;

    SetKey(FasterKey, Ship().TargetSpeed < wanted);
    // The margin of 8 ticks' acceleration keeps the two keys from taking turns around the wanted
    // speed.
    SetKey(SlowerKey, wanted == 0 || Ship().TargetSpeed > wanted + ReactionTicks * Ship().Accel);
}

void AutoPilot::WorkGuns()
{
    const SKObject* target = Ship().GetTarget();
    if (!target || !IsEnemy(*target))
        return SetKey(FireKey, false);

    const int32_t bay = ChooseBay(*target);
    for (int32_t tries = 0; tries < SKPlayer::BayCount && Ship().SelectedBay != bay; ++tries)
        game.Hit(WeaponKey);

    const bool waitsForLock = Ship().GetSelectedWeapon()->Homing && Ship().LockState != LockStatus::Locked;
    SetKey(FireKey, Ship().InCrosshair && !waitsForLock);
}

void AutoPilot::SetKey(int32_t key, bool down)
{
    // insert and erase tell whether the set changed, so the game gets one Press and one Release
    // for each hold.
    if (down && heldKeys.insert(key).second)
        game.Press(key);
    else if (!down && heldKeys.erase(key))
        game.Release(key);
}
