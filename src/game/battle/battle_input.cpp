/*
 * Sends keys and stylus events either to the ship or to the shown menu. OnKey and OnStylus make
 * that choice, and remember the presses that began in flight so that their release still reaches
 * the ship. In flight, keys become control bits for the player, while the stylus works the
 * steering pad and the button areas of the cockpit.
 */
#include "game/battle/battle_screen.h"
#include "game/battle/battle_view.h"
#include "game/key_tables.h"
#include "objects/player.h"

namespace {

// Every cockpit has these buttons in the same places.
constexpr Rect NextWeaponButton{46, 520, 144, 620};
constexpr Rect HyperjumpButton{42, 0, 150, 32};
constexpr Rect PauseButton{380, 4, 470, 34};
constexpr Rect FireButton{354, 514, 552, 600};

// The bottom of the bar is a standstill. On a bar from 100 to 300, y = 250 gives 50/200, a quarter
// of maxSpeed. The product is taken in 64 bits so that it cannot overflow, and y must lie within
// the bar to keep the result in range.
Fixed ThrottleAt(const Rect& bar, int32_t y, Fixed maxSpeed)
{
    return static_cast<Fixed>(int64_t{maxSpeed} * (bar.bottom - y) / bar.Height());
}

}  // namespace

// A press that began in flight ends there, even under a menu: the ship lets go, and no button takes it for a choice.
bool SKBattleScreen::OnKey(KeyEvent event, GameKey key, int32_t /*virtualKey*/)
{
    const bool pressed = event == KeyEvent::Down;
    const bool inFlight = !ShownMenu || (!pressed && (FlightKeys & KeyBit(key)));
    // A key held while the pause menu opens keeps its bit, so its release goes to OnFlightKey and
    // clears its control bits. Its next press, under the menu, sets no bit, and the release after
    // that is the menu's.
    FlightKeys = inFlight && pressed ? FlightKeys | KeyBit(key) : FlightKeys & ~KeyBit(key);

    if (inFlight)
        OnFlightKey(event, key);
    else if (!pressed)
        OnMenuKey(key);
    return true;
}

bool SKBattleScreen::OnStylus(StylusEvent event, int32_t x, int32_t y)
{
    const bool inFlight = !ShownMenu || (event != StylusEvent::Down && FlightStylus);
    // Moves leave the flag alone, since a drag belongs to its press until the stylus comes up.
    if (event != StylusEvent::Move)
        FlightStylus = inFlight && event == StylusEvent::Down;

    if (inFlight)
        OnFlightStylus(event, {x, y});
    else
        OnMenuStylus(event, {x, y});
    return true;
}

void SKBattleScreen::OnFlightKey(KeyEvent event, GameKey key)
{
    // The test also guards the table below, which is indexed by the key.
    if (!Scene->Player || !IsBindable(key))
        return;
    const uint32_t keyBits = App.GetKeys().BattleKeyTable[static_cast<size_t>(key)];
    ControlBits = event == KeyEvent::Down ? ControlBits | keyBits : ControlBits & ~keyBits;
    Scene->Player->HudCommand(ControlBits, event, keyBits);
}

void SKBattleScreen::OnFlightStylus(StylusEvent event, Point point)
{
    switch (event) {
    case StylusEvent::Down:
        Pad.Press(point);
        TouchAreas(event, point);
        break;
    case StylusEvent::Move: OnDrag(point); break;
    case StylusEvent::Up:
        // If the pad claims the release, the areas do not see it, so a steering drag that ends
        // over a button does not set it off.
        if (!Pad.Release())
            TouchAreas(event, point);
        break;
    }
}

void SKBattleScreen::OnDrag(Point point)
{
    SKPlayer* player = Scene->Player;
    // A move off the fire button while fire is held only stops the fire. The next move reaches the
    // pad.
    if (player && player->FireHeld && !FireButton.Contains(point.x, point.y))
        player->FireHeld = false;
    else
        Pad.Drag(point);
}

// Areas may overlap, and then all of them act.
void SKBattleScreen::TouchAreas(StylusEvent event, Point point)
{
    const SKHud& hud = View->GetHud();
    const std::pair<Rect, StylusArea> StylusAreas[] = {
        {NextWeaponButton, StylusArea::NextWeapon},
        {HyperjumpButton, StylusArea::Hyperjump},
        {PauseButton, StylusArea::Pause},
        {FireButton, StylusArea::Fire},
        {hud.GetAutoFireArea(), StylusArea::AutoFire},
        {hud.GetThrottleArea(), StylusArea::Throttle},
    };
    for (const auto& [rect, area] : StylusAreas) {
        // The menu is checked again for each area, because the pause button may have opened it a
        // moment ago, and areas later in the list must then not act.
        if (rect.Contains(point.x, point.y) && Scene->Player && !ShownMenu)
            TouchArea(area, event, point);
    }
}

void SKBattleScreen::TouchArea(StylusArea area, StylusEvent event, Point point)
{
    SKPlayer& player = *Scene->Player;
    SKHud& hud = View->GetHud();
    const bool pressed = event == StylusEvent::Down;
    const bool jumping = Scene->HyperspaceState != HyperspacePhase::Off;

    switch (area) {
    case StylusArea::NextWeapon:
        if (pressed && !jumping)
            player.NextWeapon();
        break;
    case StylusArea::Hyperjump: Scene->HyperJumpPressed(false); break;
    case StylusArea::Pause:
        // The HUD is inactive in the death view, so the game cannot be paused from there.
        if (!pressed && hud.Active)
            OpenPauseMenu();
        break;
    case StylusArea::Fire: player.FireHeld = pressed && !jumping; break;
    case StylusArea::AutoFire:
        if (!pressed)
            player.AutoFire = hud.ToggleAutoFire();
        break;
    case StylusArea::Throttle:
        if (!pressed)
            player.TargetSpeed = ThrottleAt(hud.GetThrottleArea(), point.y, player.MaxSpeed);
        break;
    }
}
