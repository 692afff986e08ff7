/*
 * Runs a self-flying ship one tick at a time and takes in what happens to it from outside. Update
 * is the hub: it gives the tick to a jump, or lets the pilot code steer and then applies timed
 * damage, fires and moves. Steering and shooting meet in Aligned, which an attack run sets and
 * Update reads later in the same tick. Hits, touches and obstacles do not turn the ship
 * themselves; they change AIState, Target, Attacker or the evasion fields, and the pilot acts on
 * those in its own turn.
 */
#include "objects/fighter.h"

#include "game/scene.h"
#include "objects/laser_bolt.h"
#include "objects/property_values.h"

#include <fmt/core.h>

namespace {

constexpr int32_t ShieldGlowScale = 325;
constexpr int32_t TimerDamagePeriod = 10;
constexpr int32_t DefaultNextState = -1;

// States without a case here, such as AI_GOTO and AI_NONE, give an empty name.
std::string_view NameOf(AIMode state)
{
    switch (state) {
    case AI_SATTACK: return "AI_SATTACK";
    case AI_STOATTACK: return "AI_STOATTACK";
    case AI_SGOAWAY: return "AI_SGOAWAY";
    case AI_CRUISE: return "AI_CRUISE";
    case AI_SLEEP: return "AI_SLEEP";
    case AI_INTERCEPT: return "AI_INTERCEPT";
    case AI_TOHYPERSPACE: return "AI_TOHYPERSPACE";
    case AI_FROMHYPERSPACE: return "AI_FROMHYPERSPACE";
    default: return {};
    }
}

}  // namespace

SKFighter::SKFighter(SKScene& scene) : Combatant(scene, ShieldGlowScale)
{
    IsLongExplosion = true;
    DifficultyScaled = true;
    Owner = Handle;
}

bool SKFighter::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    Valid = true;
    ++StateTicks;
    --RescanCountdown;
    CheckTarget();

    // Such a ship neither steers, shoots nor moves here, but its damage must still run its course.
    if (Exploding || System == 0)
        return UpdateDamage();
    // A jump does its own moving, so the tick must end here. When Jump returns false the ship has
    // already been removed, and the short circuit keeps UpdateDamage from running on it.
    if (IsJumping())
        return Jump() && UpdateDamage();

    // Dodging an obstacle uses up the tick, so Think is skipped and the ship's aim waits. AI_NONE
    // skips both.
    if (AIState != AI_NONE && !EvadeStep())
        Think();
    if (IsDeleted())
        return false;  // the script that heard of its arrival has deleted it

    if (const std::optional<ObjectMessage> hit = TimerHit(StateTicks))
        TakeEvent(*hit);  // there is nothing to dodge
    if (Aligned && CanUseWeapons)
        UseWeapons();
    Move();
    return UpdateDamage();
}

void SKFighter::UseWeapons()
{
    if (TryMissile())
        return;

    // The cooldown runs only in ticks that reach this point, and lasers stay silent meanwhile.
    // After a launch that sets 30, thirty such ticks count down to 0, and the next may launch
    // again or fire lasers.
    if (MissileCooldown > 0)
        --MissileCooldown;
    else
        FireIfInRange();
}

std::optional<ObjectMessage> SKFighter::TimerHit(int32_t ticks) const
{
    if (TimerDamage == 0 || ticks % TimerDamagePeriod != 0)
        return std::nullopt;
    return ObjectMessage::LaserHit({TimerDamage, HitKind::SilentHull});
}

void SKFighter::SetAIState(AIMode state)
{
    const bool wasFighting = AIState == AI_SATTACK || AIState == AI_STOATTACK || AIState == AI_SGOAWAY;
    // The flight to a destination never updates Aligned, so a value left over from an attack run
    // would keep the weapons firing all the way.
    if (state == AI_GOTO)
        Aligned = false;
    else if (!wasFighting)
        Target = {};

    // Cruise circles this point between searches. Only the first search sets it, so a ship that
    // keeps finding nothing stays around one place instead of drifting.
    if (state == AI_INTERCEPT && !WayPoint)
        WayPoint = Position;
    AIState = state;
    StateTicks = 0;
}

void SKFighter::SetTarget(const SKObject* target)
{
    Target = target;
    RescanCountdown = RescanPeriod;
    // Written directly, because SetAIState would drop the new target of a ship that was not
    // fighting. StateTicks therefore runs on.
    AIState = AI_STOATTACK;
}

void SKFighter::RemoveTarget()
{
    // A ship that dropped out of a jump would keep the jump's speed.
    if (!IsJumping())
        SetAIState(AI_INTERCEPT);
    Combatant::RemoveTarget();
}

void SKFighter::OnEvent(const ObjectMessage& message)
{
    if (message.Type == ObjectEvent::LaserHit)
        StartEvading();
    if (message.Type == ObjectEvent::Removed && Attacker == message.Other)
        Attacker = {};

    Combatant::OnEvent(message);

    // Hull is read only after the base class has handled the message. A collision that gets this
    // far must name the other object, which is dereferenced without a test.
    if (message.Type == ObjectEvent::Collision && Hull <= 0 && !Exploding) {
        IsLongExplosion = false;
        if (message.Other->IsPlayer)
            PlayerKillMe = true;
    }
}

void SKFighter::OnAttacked(SKObject* attacker)
{
    // Recorded before the early return, so that ShakeOff can compare it with the target whatever
    // the state or difficulty.
    Attacker = attacker;
    SKObject::OnAttacked(attacker);
    // States above AI_INTERCEPT include the jumps and AI_GOTO, whose Target is a destination that
    // an attacker must not replace.
    if (AIState > AI_INTERCEPT || Scene.GetDifficulty() == Difficulty::Easy)
        return;

    if (attacker && attacker != GetTarget() && attacker->Group == EnemyGroup)
        SetTarget(attacker);
    StartEvading();
}

void SKFighter::OnTouch(SKObject& other)
{
    if (&other == GetTarget() && AIState == AI_SATTACK)
        SetAIState(AI_SGOAWAY);
}

void SKFighter::SetEvadePoint(const Vec3* push)
{
    // EvadeStep compares a component with half of FixedOne, so the stored vector must have unit
    // length. Null means that nothing is in the way.
    if (push)
        EvadeVector = Vec3(*push).Normalize();
    else
        EvadeVector.reset();
}

void SKFighter::SetProperty(const DefKey& key, PropertyId id)
{
    switch (id) {
    case PropertyId::AttackDist: Store(AttackDist, FixedOf(key)); break;
    case PropertyId::MissileNum: Store(MissileNum, IntegerOf(key)); break;
    case PropertyId::UseMissile: Store(UseMissile, FlagOf(key)); break;
    case PropertyId::TimerDamage: Store(TimerDamage, IntegerOf(key)); break;
    case PropertyId::MissileName:
        if (const auto name = TextOf(key))
            MissileName = name->substr(0, MaxNameLength);
        break;
    case PropertyId::AIStatus:
        if (const auto state = IntegerOf(key))
            SetAIState(static_cast<AIMode>(*state));
        break;
    case PropertyId::NextAIState:
        // A script's -1 stands for the usual choice, a search for an enemy. Other numbers are
        // taken as they are.
        if (const auto state = IntegerOf(key))
            NextAIState = *state == DefaultNextState ? AI_INTERCEPT : static_cast<AIMode>(*state);
        break;
    case PropertyId::JumpDir:
        // Kept at unit length because the jump copies it into SteerDir.
        if (auto direction = VectorOf(key))
            JumpDir = direction->Normalize();
        break;
    default: Combatant::SetProperty(key, id);
    }
}

void SKFighter::GetProperty(DefKey& key, PropertyId id, int32_t component) const
{
    const int64_t coordinates[] = {Position.x, Position.y, Position.z};

    if (id == PropertyId::Position && component >= 0 && component < std::ssize(coordinates))
        AnswerFixed(key, coordinates[component]);
    else if (id == PropertyId::AIStatus)
        AnswerInteger(key, AIState);
    else
        SKObject::GetProperty(key, id, component);
}

void SKFighter::DebugState() const
{
    constexpr int32_t ShownTicks = 10;

    const SKObject* target = GetTarget();
    // Widened before the multiplication so that a large hit count cannot overflow, and 0 before
    // the first shot. 3 hits in 8 shots show as 37.
    const int64_t hitPercentage = ShotCount == 0 ? 0 : int64_t{LaserHitCount} * 100 / ShotCount;
    Scene.LogLine = fmt::format("t:{},s:{} h:{}", target ? target->Name : "NONE", NameOf(AIState), hitPercentage);
    Scene.LogTimer = ShownTicks;
}
