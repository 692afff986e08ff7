#pragma once

#include "objects/object_event.h"
#include "objects/object_handle.h"
#include "objects/object_parts.h"
#include "objects/property.h"
#include "plugins/script/script_resource.h"
#include "render3d/scene/mesh_object.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CSprite;
struct DefKey;
class SKScene;
class SpriteEffect;
class SpriteTriple;
struct EffectAnchor;

// Anything that lives in a mission: it moves, takes damage, explodes, shoots, and is tuned by templates and
// scripts through its properties. Its data are the records of object_parts.h, open to the rest of the world.
//
// The scene owns it, and everything else refers to it by its handle. Whatever can reach the script (an event,
// an attack, the damage step) may delete it, but it stays in memory until the tick is over.
class SKObject : public G3DMeshObject,
                 public ScriptResource,
                 public ObjectIdentity,
                 public ObjectTraits,
                 public ObjectHealth,
                 public ObjectMotion,
                 public ObjectGuns,
                 public ObjectBody,
                 public ObjectExplosion,
                 public ObjectLights,
                 public ObjectNotes {
public:
    explicit SKObject(SKScene& scene);
    ~SKObject() override;

    bool Update(G3DScene& scene, G3DCamera* camera) override;

    void SetName(std::string_view name);
    void SetGroup(std::string_view group);
    // The missions give the player's ship this name, and the statistics go by it.
    bool IsThePlayer() const { return Name == "ThePlayer"; }
    // A script has deleted it; it is only waiting to be freed.
    bool IsDeleted() const { return !Handle.Get(); }
    // Null for a model that is missing.
    const G3DModel* GetNearModel() const;
    const G3DModel* GetCollisionModel() const;

    // Properties (skobject_properties.cpp, skobject_script.cpp).

    virtual void SetProperty(const DefKey& key, PropertyId id);
    // Leaves the key empty for a property that cannot be read.
    virtual void GetProperty(DefKey& key, PropertyId id, int32_t component) const;
    void SetScriptValue(PropertyId id, const VMValue& value);
    // The `long` -1 for a property that cannot be read.
    VMValue GetScriptValue(PropertyId id, int32_t component = 0) const;
    bool ScriptSetProperty(ScriptContext& context, const VMValue& key, const VMValue& value) override;
    bool ScriptGetProperty(ScriptContext& context, VMValue& value, const VMValue& key) override;

    // Motion and the camera that rides along (skobject_motion.cpp).

    Vec3 Forward() const;
    // A point given in the object's own axes.
    Vec3L ToWorld(const Vec3& offset) const;
    // Turns the object about its own axes.
    void Turn(const Mat3& rotation);
    // About the z axis, which rolls the ship, and about the x axis.
    void Yaw(int32_t angle);
    void Pitch(int32_t angle);
    // With and without inertia.
    void Move();
    void MoveDirect();

    void AttachCamera(G3DCamera* camera);
    void CameraFollow();
    void CameraFollowOffset(bool copyOrientation, const Vec3& offset);
    void CameraFollowRolled(Fixed angle);

    // Hits and collisions (skobject_damage.cpp).

    // Shield, hull and systems return to their maxima.
    void Repair();
    // Up to its maximum.
    void ChargeShield(int32_t points);
    virtual void OnEvent(const ObjectMessage& message) { TakeEvent(message); }
    // The attacker may be null.
    virtual void OnAttacked(SKObject* attacker);
    // What it does to whatever it has just collided with.
    virtual Impact GetCollisionDamage();
    // Called on a pick-up that the player touches.
    virtual void OnPickedUp(SKObject& /*picker*/) {}
    // Its course comes too close to an obstacle's.
    virtual void OnTouch(SKObject& /*other*/) {}
    // The direction away from all such obstacles, or null when the way is clear.
    virtual void SetEvadePoint(const Vec3* /*push*/) {}

    // Death (skobject_explosion.cpp).

    static constexpr std::u16string_view BlastSound = u"sounds/ingame/fighter_exp.wav";

    // Recharges, starts the explosion or carries it on. False when the object is finished.
    bool UpdateDamage();
    // The fireball at the object's position; returns its sprite, which goes when it has played.
    std::weak_ptr<const CSprite> SpawnBlast();

    // Guns (skobject_guns.cpp).

    // Does nothing until the guns have cooled down. Returns the number of bolts fired.
    int32_t FireVolley(std::u16string_view sound, const SKObject* target);
    // Where a bolt should head to meet the target; forward, unless the player is nearly on target.
    Vec3 AimLead(const Vec3L& gun, const Vec3& forward, Fixed boltSpeed, const SKObject* target) const;
    // Sets InCrosshair.
    void IsInCrosshair(const SKObject* target);
    HitKind LaserHitKind() const { return IsLaserHit ? HitKind::Hull : HitKind::System; }

    // Drawing (skobject_drawing.cpp).

    void Draw(G3DScene& scene, G3DCamera& camera) override;
    void DrawLights(G3DCamera& camera);
    virtual void DrawOverlay(G3DCamera& /*camera*/) {}
    std::optional<RadarInfo> GetRadarInfo() const override;

    SKScene& Scene;
    const ObjectHandle Handle;
    G3DCamera* Camera = nullptr;  // borrowed
    bool Valid = true;            // drawn at all
    bool RenderObject = true;     // without it, an object other than the player also ignores events

protected:
    int32_t DifficultyLevel() const;  // 0 to 2

    virtual void StartExplosion();
    // True when the explosion is over.
    virtual bool ExplosionTick();

    // What an event does to any object, without the reactions that its class adds.
    void TakeEvent(const ObjectMessage& message);
    // Takes damage from the shield, and what that cannot stop from the hull or the systems. True if it stopped all.
    bool Absorb(int32_t damage, HitKind kind);

    // One tick of the constant spin.
    void Spin();

    // The ticks of an explosion that takes its time.
    struct WreckTiming {
        int32_t DebrisUntil;
        int32_t Blast;
        int32_t End;
    };
    // The wreck drifts, tumbles and flashes until the blast hides it. True at the end.
    bool WreckTick(int32_t step, const WreckTiming& timing, const CSprite* debris);

    std::unique_ptr<CSprite> ExplosionAnim;  // the patterns that the effects copy; either may be null
    std::unique_ptr<CSprite> HitAnim;

private:
    static constexpr int32_t FlashScale = 512;  // at which hits and fireballs start

    int32_t CollisionModelIndex() const;
    void SetModel(const DefKey& key);
    void SetLookProperty(const DefKey& key, PropertyId id);
    void AdvanceBlinkTimers();

    void TakeLaserHit(const ObjectMessage& hit);
    void TakeCollision(const ObjectMessage& collision);
    // True if the object has just been destroyed; the bolts that follow the fatal one earn nothing.
    bool CreditKillToPlayer();

    void Recharge();
    bool LongExplosionTick();
    void SpawnDebris(const CSprite* pattern, int32_t step);
    std::weak_ptr<const CSprite> SpawnFlash(const CSprite* pattern, const EffectAnchor& anchor, Fixed size,
                                            int32_t scale);

    void FireGuns(int32_t first, int32_t count, const SKObject* target);

    void DrawDistantMarker(const G3DCamera& camera) const;
    void DrawBlinkLights(G3DCamera& camera);
    void DrawEngineBursts(G3DCamera& camera);

    std::weak_ptr<const CSprite> ExplosionEffect;  // of the short explosion

    // One effect draws all the lights of a kind. It takes the sprites over when it is first needed.
    std::unique_ptr<SpriteTriple> BurstSprites;
    std::unique_ptr<SpriteTriple> BlinkSprites;
    std::unique_ptr<SpriteEffect> BurstEffect;
    std::unique_ptr<SpriteEffect> BlinkEffect;
};
