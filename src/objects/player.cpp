/*
 * Runs the player's ship for one tick at a time and turns keys, hits and death into changes of its
 * state. HudCommand only stores the held keys and does the one-off actions, while firing and
 * steering wait for Update. Hits come in through OnEvent, which flashes the screen before any
 * damage is taken. Once the ship explodes, steering stops, the camera moves outside, and
 * ExplosionTick counts up to the end of the mission.
 */
#include "objects/player.h"

#include "engine/base/random.h"
#include "objects/control_bits.h"
#include "objects/property_values.h"
#include "render3d/background/background.h"
#include "render3d/scene/camera.h"

namespace {

constexpr int32_t RefusalVolume = 255;
constexpr int32_t HitVolume = 96;

constexpr int32_t LowShield = 1000;  // from here down a hit flashes red
constexpr int32_t FaintestFlash = 4;
constexpr int32_t FlashLevels = 4;
constexpr int32_t FlashTicksPerLevel = 10;

constexpr Vec3 DeathViewOffset{0, ToFixed(-0.25), ToFixed(-0.9)};
constexpr Vec3 DeathViewDrift{0, 0, -1310};  // a fiftieth of a unit each tick
constexpr int32_t ShortDeathTicks = 150;
constexpr int32_t LongDeathTicks = 250;

// The bay that one of "Bay1Used" to "Bay4Used" is about; for any other property a number that is no bay.
int32_t BayOf(PropertyId id)
{
    // This needs the four ids to be consecutive: Bay1Used gives 0 and Bay4Used gives 3. Ids
    // outside them give a negative number or one above 3, for which GetWeapon returns null.
    return static_cast<int32_t>(id) - static_cast<int32_t>(PropertyId::Bay1Used);
}

}  // namespace

SKPlayer::SKPlayer(SKScene& scene) : SKFighter(scene)
{
    IsPlayer = true;
    DifficultyScaled = false;
    AvoidsCollisions = false;
    RenderObject = false;

    // Without a cockpit layer Markers stays null and DrawOverlay does nothing.
    if (CSpriteLayer* cockpit = scene.GetBattle().GetCockpitLayer())
        Markers = std::make_unique<TargetMarkers>(*cockpit);
}

bool SKPlayer::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    ++MissileTicks;
    CheckTarget();

    if (!InHyperspace) {
        if (IsWeaponAvailable() && WantsToFire()) {
            Scene.FirePlayerUnHide();
            Fire();
        }
    } else if (HyperPhase == HyperspacePhase::Charge) {
        HyperCharge();
    } else if (HyperPhase == HyperspacePhase::Tunnel) {
        HyperTunnel();
    } else {
        HyperExit();
        // On arrival the rest of the tick is skipped: no locking, targeting, damage or steering
        // until the jump is over.
        return true;
    }

    UpdateLock();
    AutoTarget(false);

    // This is tested before UpdateDamage, to catch the death while Exploding is still false.
    if (Hull <= 0 && !Exploding)
        Scene.GetBattle().WidenView();
    UpdateDamage();

    if (!Exploding) {
        Steer();
        if (const std::optional<ObjectMessage> hit = TimerHit(MissileTicks))
            OnEvent(*hit);
    }
    IsInCrosshair(GetTarget());
    return true;
}

void SKPlayer::HudCommand(uint32_t heldBits, KeyEvent event, uint32_t keyBits)
{
    if (event == KeyEvent::Down) {
        switch (keyBits) {
        case ControlNextTarget: AutoTarget(true); break;
        case ControlHyperjump: Scene.HyperJumpPressed(false); break;
        case ControlNextWeapon: NextWeapon(); break;
        // The key press only sounds the refusal. The shot itself is fired by Update, which asks
        // WantsToFire on each tick outside hyperspace.
        case ControlFire:
            if (!IsWeaponAvailable())
                Scene.PlaySoundAt(this, u"sounds/ingame/notavailable1.wav", RefusalVolume);
            break;
        }
    }
    // The whole word is replaced on key up as well, so a released key does not stay held.
    InputBits = heldBits;
}

void SKPlayer::OnEvent(const ObjectMessage& message)
{
    switch (message.Type) {
    case ObjectEvent::LaserHit:
        FlashScreen();
        TakeBolt(message);
        break;
    case ObjectEvent::Collision:
        FlashScreen();
        SKFighter::OnEvent(message);
        break;
    case ObjectEvent::TargetLost: RemoveTarget(); break;
    default: SKFighter::OnEvent(message);
    }
}

void SKPlayer::RemoveTarget()
{
    Target = {};
    LockState = LockStatus::None;
}

void SKPlayer::FlashScreen()
{
    // The colour goes by the shield before the hit. One that takes it from 1200 to 800 still
    // flashes blue, and the next flashes red.
    const bool inDanger = Shield <= LowShield;
    const int32_t level = FaintestFlash + Rand() % FlashLevels;
    Scene.GetBattle().SetFadeLayer(inDanger ? 255 : 0, 0, inDanger ? 0 : 255, level, FlashTicksPerLevel);
}

// Unlike other ships' shields, the player's is no help against bolts that attack the systems.
void SKPlayer::TakeBolt(const ObjectMessage& hit)
{
    // The sound comes before the test for immunity, so a bolt that does no harm is heard too.
    if (hit.Kind != HitKind::SilentHull)
        Scene.PlaySoundAt(this, u"sounds/ingame/laserhit1.wav", HitVolume);
    if (Invulnerable || (hit.Other && hit.Other->Group == Group))
        return;

    if (hit.Kind != HitKind::System) {
        Absorb(hit.Damage, hit.Kind);
        return;
    }

    System -= hit.Damage;
    // An overshoot is cut off: 30 less a hit of 50 ends at 0, not at -20.
    if (System < 0) {
        Scene.FireDisabledEvents(*this);
        System = 0;
    }
}

// The camera steps out of the cockpit to watch.
void SKPlayer::StartExplosion()
{
    ExplosionStep = 0;
    SKObject::StartExplosion();

    if (Camera) {
        CameraFollowOffset(true, DeathViewOffset);
        Camera->CentreX = ScreenWidth / 2;
        Camera->CentreY = ScreenHeight / 2;
        Camera->Viewport.top = 0;
        Camera->Viewport.bottom = ScreenHeight;
        // The new centre and height must be set before this call, which puts them into effect.
        Camera->ApplyViewport();
    }
    Scene.GetBattle().ShowDeathView();
    Scene.ResetObjects();
    Target = {};
}

bool SKPlayer::ExplosionTick()
{
    if (Scene.Background)
        Scene.Background->StopTunnel();

    const int32_t step = ExplosionStep + 1;
    SKObject::ExplosionTick();
    // The base class may leave its own count here, so the step worked out beforehand is written
    // back. It thus rises by one each tick and meets the equality test below just once per
    // explosion.
    ExplosionStep = step;  // the short explosion does not count its ticks

    if (Camera) {
        Yaw(1);
        // The drift is in the ship's axes, hence the product with Orientation. At 1310 a tick it
        // adds up to about 3 units in 150 ticks.
        Camera->Position += Orientation * DeathViewDrift;
    }

    if (step == (IsLongExplosion ? LongDeathTicks : ShortDeathTicks))
        Scene.GetBattle().EndMission(MissionResult::Failure);
    return false;
}

void SKPlayer::DrawOverlay(G3DCamera& camera)
{
    if (!Markers)
        return;

    // Hiding all of them first leaves none on screen while a jump is charging.
    Markers->HideAll();
    if (InHyperspace && HyperPhase == HyperspacePhase::Charge)
        return;

    for (size_t index = 0; index < MarkedEnemies.size(); ++index)
        Markers->MarkEnemy(index, MarkedEnemies[index].Object.Get(), camera);
    Markers->MarkTarget(GetTarget(), camera);
}

void SKPlayer::SetProperty(const DefKey& key, PropertyId id)
{
    // Setting Speed moves only the throttle; the actual speed is left alone here.
    if (id == PropertyId::Speed || id == PropertyId::TargetSpeed)
        Store(TargetSpeed, FixedOf(key));
    else if (id == PropertyId::Cockpit)
        Store(Cockpit, TextOf(key));
    else if (WeaponRecord* weapon = GetWeapon(BayOf(id)))
        Store(weapon->Used, IntegerOf(key));
    else
        SKFighter::SetProperty(key, id);
}

void SKPlayer::GetProperty(DefKey& key, PropertyId id, int32_t component) const
{
    if (const WeaponRecord* weapon = GetWeapon(BayOf(id)))
        AnswerInteger(key, weapon->Used);
    else
        SKFighter::GetProperty(key, id, component);
}
