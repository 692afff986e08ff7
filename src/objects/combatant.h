#pragma once

#include "objects/skobject.h"

#include <cstdint>
#include <memory>
#include <string>

// What ships and mines have in common: a target, a nose that is brought to bear on it by rolling and pitching,
// lasers that fire once it does, and a shield that glows when it stops a hit.
class Combatant : public SKObject {
public:
    ~Combatant() override;

    void Draw(G3DScene& scene, G3DCamera& camera) override;
    void OnEvent(const ObjectMessage& message) override;
    void SetProperty(const DefKey& key, PropertyId id) override;

    SKObject* GetTarget() const { return Target.Get(); }

    ObjectHandle Target;

protected:
    static constexpr int32_t RescanPeriod = 250;
    static constexpr Fixed LaserSightRange = 7864300;  // a hair under 120 units

    Combatant(SKScene& scene, int32_t shieldScale);

    // The target has left the world.
    virtual void RemoveTarget();
    // Notices a target that a script deleted without a word to anyone.
    void CheckTarget();
    SKObject* PickEnemy() const;

    // Points SteerDir at where the target will be met and measures the way there. False when it is too far to tell.
    bool LeadTarget(const SKObject& target, Fixed allowance);
    // These three take SteerDir in the object's own axes.
    bool IsInSights(const Vec3& aim, Fixed tolerance, Fixed range) const;
    void RollToward(const Vec3& aim);
    void PitchToward(const Vec3& aim);
    void FireIfInRange();

    // Null without the property "ShieldHit".
    const CSprite* GetShieldSprite() const;

    Vec3 SteerDir;  // the unit direction that it turns towards
    Fixed TargetDistance = 0;
    bool Aligned = false;  // it had the target in its sights when it last aimed
    int32_t RescanCountdown = 0;
    std::u16string LaserSound;

private:
    void DrawShieldPulse(G3DCamera& camera);

    std::unique_ptr<SpriteEffect> ShieldHitEffect;
    const int32_t ShieldScale;
    bool ShieldPulseStart = false;
    int32_t ShieldPulse = 0;  // fades by the frame, not by the tick
};
