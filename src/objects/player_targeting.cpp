/*
 * Chooses what the player's ship aims at and decides whether a lock on it is possible. AutoTarget
 * picks from the scene's objects, either the next one ahead or the nearest that passes a test, and
 * hands the result to ChooseTarget, which also restarts the lock. UpdateLock scans the present
 * target and runs the fighter's lock only while a homing missile is selected. MarkEnemies keeps a
 * separate list of the nearest other enemies.
 */
#include "objects/player.h"

#include "objects/steering.h"

#include <utility>

namespace {

// A lock reaches one step of the sensors, a 64th of a unit, further than a scan.
constexpr Fixed LockRange = SensorRange + FixedOne / 64;

constexpr Fixed AheadCosine = 55000;                   // some 33 degrees off the nose
constexpr Fixed LockCosine[] = {63000, 63500, 64500};  // by difficulty: some 16, 14 and 10 degrees

// The cosine of the angle between the ship's nose and the other object. Empty when that is too far away to tell.
std::optional<Fixed> CosineOffNose(const SKObject& ship, const SKObject& other)
{
    Vec3 direction;
    Fixed distance = 0;
    if (!DirectionAndRange(direction, distance, ship.Position, other.Position))
        return std::nullopt;
    return InOwnAxes(ship, direction).z;
}

bool IsEnemy(const SKObject& object)
{
    return object.TargetType == TargetKind::Enemy;
}

bool IsBystander(const SKObject& object)
{
    return object.TargetType == TargetKind::Neutral || object.TargetType == TargetKind::Friend;
}

}  // namespace

void SKPlayer::UpdateLock()
{
    if (SKObject* target = GetTarget())
        Scan(*target);

    const WeaponRecord* weapon = GetSelectedWeapon();
    if (weapon && weapon->Kind == WeaponKind::Missile && weapon->Homing)
        SKFighter::UpdateLock();
}

void SKPlayer::Scan(SKObject& target) const
{
    const int64_t distance = DistanceBetween(*this, target);
    // Both limits are strict, and the mark is only ever set here, so a target that moves out of
    // range stays scanned.
    if (distance < target.ScanRadius && distance < SensorRange)
        target.Scanned = true;
}

bool SKPlayer::CanLock(const SKObject& target) const
{
    // An empty cosine compares as less than any number, so a target whose direction is unknown
    // can't be locked. IsAhead relies on the same rule.
    return DistanceBetween(*this, target) < LockRange && CosineOffNose(*this, target) > LockCosine[DifficultyLevel()];
}

bool SKPlayer::IsAhead(const SKObject& other) const
{
    return CosineOffNose(*this, other) > AheadCosine;
}

bool SKPlayer::IsCandidate(const SKObject& other) const
{
    return &other != this && !other.Exploding && (IsEnemy(other) || IsBystander(other));
}

// Goes round the scene's list from the present target.
const SKObject* SKPlayer::NextTarget() const
{
    // The first match before the target is kept for the wrap. With A, B and C all ahead, B leads
    // to C and C leads to A; without a target the answer is A. If only the target itself
    // qualifies, the result is null.
    const SKObject* firstBefore = nullptr;
    bool pastTarget = false;

    for (const SKObject& object : Scene.Objects) {
        if (&object == GetTarget()) {
            pastTarget = true;
        } else if (IsCandidate(object) && IsAhead(object)) {
            if (pastTarget)
                return &object;
            if (!firstBefore)
                firstBefore = &object;
        }
    }
    return firstBefore;
}

template <typename Test>
const SKObject* SKPlayer::NearestCandidate(Test accepts) const
{
    const SKObject* nearest = nullptr;
    int64_t leastDistance = INT64_MAX;

    for (const SKObject& object : Scene.Objects) {
        if (!IsCandidate(object) || !accepts(object))
            continue;
        // At equal distances the object that comes first in the scene's list wins.
        if (const int64_t distance = DistanceBetween(*this, object); distance < leastDistance) {
            nearest = &object;
            leastDistance = distance;
        }
    }
    return nearest;
}

void SKPlayer::AutoTarget(bool force)
{
    // A forced choice that succeeds ends the call. If nothing lies ahead, the automatic choice
    // below still gets its turn.
    if (force && ChooseTarget(NextTarget()))
        return;

    MarkEnemies();

    const auto isLockable = [this](const SKObject& object) { return IsEnemy(object) && CanLock(object); };
    if (Scene.Settings.AutoTarget && !InCrosshair)
        InCrosshair = ChooseTarget(NearestCandidate(isLockable));

    // Reached without a target, this takes the nearest enemy at any angle, and a bystander only
    // when there is no enemy at all.
    if (!GetTarget() && !ChooseTarget(NearestCandidate(IsEnemy)))
        ChooseTarget(NearestCandidate(IsBystander));
}

// False, and nothing changes, for null.
bool SKPlayer::ChooseTarget(const SKObject* target)
{
    if (!target)
        return false;

    Target = target;
    // Applies even when the same target is chosen again, so the lock has to be built up anew.
    LockState = LockStatus::None;
    return true;
}

void SKPlayer::MarkEnemies()
{
    MarkedEnemies.fill({});
    const SKObject* target = GetTarget();
    if (!target)
        return;

    for (const SKObject& object : Scene.Objects) {
        if (&object == target || !IsCandidate(object) || !IsEnemy(object))
            continue;

        MarkedEnemy unplaced{object.Handle, DistanceBetween(*this, object)};
        // Keeps the list sorted by distance. With marks at 100, 300 and 500, an enemy at 200 takes
        // the second place, 300 moves to the third, and 500 moves on or drops off the end. This
        // needs blank entries whose Distance is larger than any real one.
        for (MarkedEnemy& marked : MarkedEnemies) {
            if (unplaced.Distance < marked.Distance)
                std::swap(unplaced, marked);
        }
    }
}
