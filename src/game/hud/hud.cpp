/*
 * Gathers the cockpit's instruments in one struct, which Load builds from the cockpit file and
 * Update refreshes from the player. The instruments put their sprites on the HUD, which is itself
 * a sprite layer; the crosshairs go to the layer group instead. Load has to come before any call
 * that reaches for the instruments, as their pointer is null until then. The areas for the stylus
 * are derived from the sprites' places, except the steering pad, which the file gives directly.
 */
#include "game/hud/hud.h"

#include "game/hud/auto_aim_sight.h"
#include "game/hud/cockpit_file.h"
#include "game/hud/jump_button.h"
#include "game/hud/log_ticker.h"
#include "game/hud/radio_panel.h"
#include "game/hud/ship_gauges.h"
#include "game/hud/target_panel.h"
#include "game/hud/weapon_panel.h"

namespace {

constexpr int32_t AutoFireOff = 0;
constexpr int32_t AutoFireOn = 1;
constexpr int32_t ThrottleMargin = 3;  // to the left and right of the speed bar

Rect AreaOf(const CSprite& sprite)
{
    return Rect::FromSize(sprite.GetX(), sprite.GetY(), sprite.GetWidth(), sprite.GetHeight());
}

Rect ReadSteeringPad(const CockpitFile& cockpit)
{
    // One key holds left, top, right and bottom: the first corner starts at value 0, the second at
    // value 2.
    const Point topLeft = cockpit.ReadPoint("StylusControlArea", 0);
    const Point bottomRight = cockpit.ReadPoint("StylusControlArea", 2);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace

// Where sprites of one level overlap, those of a later member lie on top.
struct SKHud::Instruments : Pooled {
    Instruments(SKHud& hud, const CockpitFile& cockpit, std::string_view shipName, const SKPlayer& player,
                CLayerGroup& group)
        : font(cockpit.ReadName("HudFont")), radarFrame(cockpit.AddSprite(hud, "radar", DialLevel)),
          top(cockpit.AddSprite(hud, "top", PanelLevel)),
          autoFireButton(cockpit.AddSprite(hud, "AutoFire", ButtonLevel)), steeringPad(ReadSteeringPad(cockpit)),
          ship(hud, cockpit, shipName), target(hud, cockpit, font), radio(hud, cockpit), jumpButton(hud, cockpit),
          weapon(hud, cockpit, font, player), log(hud, cockpit, font), sight(group, cockpit, player)
    {}

    // Must stay above target, weapon and log: members are built in the order of declaration, and
    // these three are handed the font.
    CFont font;
    const CSprite& radarFrame;
    const CSprite& top;
    CSprite& autoFireButton;
    Rect steeringPad;
    ShipGauges ship;
    TargetPanel target;
    RadioPanel radio;
    JumpButton jumpButton;
    WeaponPanel weapon;
    LogTicker log;
    AutoAimSight sight;
};

// The constructor and destructor are defined here because deleting the instruments needs the
// complete type.
SKHud::SKHud() = default;
SKHud::~SKHud() = default;

void SKHud::Load(const CockpitFile& cockpit, std::string_view shipName, SKPlayer& player, CLayerGroup& group)
{
    // On a second Load the new set is complete before the assignment destroys the old one.
    instruments = std::make_unique<Instruments>(*this, cockpit, shipName, player, group);
    player.SelectedBay = 0;
}

void SKHud::Update(SKPlayer& player)
{
    // While the HUD is inactive the instruments keep their last state.
    if (!Active)
        return;

    instruments->jumpButton.Update(player);
    instruments->ship.Update(player);
    instruments->radio.ShowFaceMessage(player.Scene);
    instruments->target.Update(player);
    instruments->log.Update(player.Scene);
    instruments->weapon.Update(player);
    instruments->sight.Update(player);
}

void SKHud::HideCrosshairs()
{
    // This lasts only until the next Update of an active HUD, which sets the crosshairs'
    // visibility afresh.
    instruments->sight.Hide();
}

bool SKHud::ToggleAutoFire()
{
    CSprite& button = instruments->autoFireButton;
    // The button's frame is itself the record of the state: frame 1 turns to 0, any other to 1,
    // and the result tells whether auto-fire is now on.
    button.SetFrame(button.GetFrame() == AutoFireOn ? AutoFireOff : AutoFireOn);
    return button.GetFrame() == AutoFireOn;
}

Rect SKHud::GetSteeringPad() const
{
    return instruments->steeringPad;
}

Rect SKHud::GetAutoFireArea() const
{
    return AreaOf(instruments->autoFireButton);
}

Rect SKHud::GetThrottleArea() const
{
    // The area is wider than the bar but no taller: a bar from x = 10 to 20 gives 7 to 23.
    const Rect bar = AreaOf(instruments->ship.GetSpeedBar());
    return {bar.left - ThrottleMargin, bar.top, bar.right + ThrottleMargin, bar.bottom};
}

const CSprite& SKHud::GetRadarFrame() const
{
    return instruments->radarFrame;
}
