#pragma once

#include "engine/base/fixed.h"
#include "objects/object_handle.h"
#include "render3d/maths/vec3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The plain data of a game object, by subject. SKObject inherits every record, and a field that a property
// sets has that property's name. Time is in ticks, lengths in world units, angles in 4096ths of a turn.

// How the player's instruments treat an object. Only an enemy is aimed at and locked on to.
enum class TargetKind : int32_t { None = 0, Enemy = 1, Neutral = 2, Friend = 3 };

// Who the object is, to scripts and to the player.
struct ObjectIdentity {
    static constexpr size_t MaxNameLength = 64;
    static constexpr size_t MaxGroupLength = 16;
    static constexpr size_t MaxCargoLength = 32;

    std::string Name;
    std::string Group;
    std::string EnemyGroup;
    std::string Cargo;
    std::string AttackedHandler;  // the script function that hears of attacks, if any
    ObjectHandle Owner;           // who is credited with what it does: a ship itself, a rocket's launcher

    TargetKind TargetType = TargetKind::None;
    uint16_t RadarColor = 0xFFFF;  // RGB565; black keeps it off the radar
    int32_t HUDIcon = 0;
    Fixed ScanRadius = 0;
    bool Scanned = false;
    int32_t LockTime = 0;  // that a missile needs to lock on to this object
    int32_t UnlockTime = 0;
};

// What the object's class makes it. Set by the constructors.
struct ObjectTraits {
    bool IsPlayer = false;
    bool IsCapital = false;
    bool IsRocket = false;
    bool IsPickup = false;
    bool DifficultyScaled = false;  // its strength grows with the difficulty
    bool NoKillCredit = false;
};

// Scripts read these numbers.
enum class AttackWeapon : int32_t { None = 0, Laser = 1, Collision = 2 };

struct ObjectHealth {
    int32_t Shield = 0;
    int32_t Hull = 0;    // it dies at 0
    int32_t System = 0;  // it is disabled at 0
    int32_t MaxShield = 0;
    int32_t MaxHull = 0;
    int32_t MaxSystem = 0;
    int32_t ShieldCharge = 0;  // per tick

    int32_t Invulnerable = 0;  // a flag that scripts read back as they wrote it
    bool PlayerCanShootMe = true;
    AttackWeapon LastAttackWeapon = AttackWeapon::None;
    bool DisabledFired = false;  // the script has been told that it is disabled
    bool PlayerKillMe = false;
};

struct ObjectMotion {
    Fixed Speed = 0;  // along its own z axis
    Fixed MaxSpeed = 0;
    Fixed Accel = 0;
    Vec3 Velocity{};

    int32_t MaxDx = 0;  // turn rates
    int32_t MaxDz = 0;
    Fixed MaxDxSine = 0;
    Fixed MaxDzSine = 0;

    Vec3 Rotation{};  // a constant spin about its own axes
    bool Spinning = false;
};

struct ObjectGuns {
    bool CanUseWeapons = true;
    int32_t GunNum = 0;
    int32_t FireMode = 0;  // guns per volley
    int32_t FireRate = 0;  // ticks between volleys
    int32_t LaserPower = 0;
    int32_t LaserColor = 0;  // 0xRRGGBB times LaserColorScale
    int32_t LTTL = 0;        // a bolt's lifetime
    bool IsLaserHit = true;  // its bolts damage the hull, not the systems

    int32_t GunIndex = 0;  // the next gun, or pair of guns
    int32_t FireCooldown = 0;
    bool InCrosshair = false;  // its target is
};

inline constexpr int32_t LaserColorScale = 512;
inline constexpr int32_t LaserVolume = 128;

// How far the player's ship scans, locks on and helps to aim.
inline constexpr Fixed SensorRange = ToFixed(31.25);

// What laser bolts hit. Between objects the draw mode decides instead.
enum class HitShape { None, Sphere, Mesh };

struct ObjectBody {
    Fixed Radius = 0;
    HitShape CollisionShape = HitShape::None;
    int32_t CollisionModel = -1;   // the level of detail that is the collision mesh, if any
    Fixed MaxFaceSize = 0;         // squared distance within which a vertex brings its faces into a test
    int32_t CollisionDamage = -1;  // -1: half its hull

    bool IsCollide = true;     // takes part in the collision pass
    bool IsActive = false;     // looks for collisions itself
    bool NotCollide = false;   // is steered around, but touching it does nothing
    bool LaserCollide = true;  // bolts hit it
    bool IsObstacle = true;    // others steer around it
    bool AvoidsCollisions = false;
};

struct ObjectExplosion {
    bool Exploding = false;
    bool IsLongExplosion = false;
    bool CollideWhileExploding = false;
    int32_t ExplosionStep = 0;  // ticks of the long explosion so far
    Fixed ExplosionRadius = 0;  // the sizes of the sprites: twice the properties' values
    Fixed HitRadius = 0;
    int32_t ExplosionVolume = 0;
    int32_t ExplosionChannel = -1;
};

// Engine trails and navigation lights. Positions are in the object's own axes.
struct ObjectLights {
    static constexpr int32_t MaxLights = 4;
    static constexpr int32_t FullyLit = 32;

    int32_t BurstNum = 0;
    Fixed BurstRadius = 0;
    std::array<Vec3, MaxLights> BurstPos{};

    int32_t BlinkNum = 0;
    Fixed BlinkRadius = 0;
    int32_t BlinkDelta = 0;  // alpha lost per tick
    std::array<Vec3, MaxLights> BlinkPos{};
    std::array<int32_t, MaxLights> BlinkPause{};
    // A light's alpha up to FullyLit; above that, it waits in the dark.
    std::array<int32_t, MaxLights> BlinkTimer{FullyLit, FullyLit, FullyLit, FullyLit};
};

// What templates may say about an object without any effect on the game.
struct ObjectNotes {
    std::string DescName;
    std::array<std::string, 4> Description;
    bool GoodGuy = false;
    bool HasSecondaryWeaponBay = false;
    int32_t MissileCapacity = 0;
    int32_t ExplosionTime = 0;
    Fixed EvasionCloseDistance = 0;
    Fixed EvasionFarDistance = 0;
};
