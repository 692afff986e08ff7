/*
 * Flies a mission without the menus and the window of the game. Start loads the mission and arms
 * the player's ship, Fly feeds it a fixed cycle of controls while the scene advances, and Draw
 * renders the small view.
 */
#include "fuzz/support/flight.h"

#include "engine/base/strings.h"
#include "fuzz/support/harness.h"
#include "objects/control_bits.h"
#include "objects/player.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"

namespace {

constexpr Rect View{180, 200, 300, 320};
constexpr uint32_t Controls[] = {
    ControlFire,       ControlNextTarget,       ControlNextWeapon, ControlFire | ControlLeft | ControlAccelerate,
    ControlNextWeapon, ControlFire | ControlUp, ControlNextWeapon, ControlFire | ControlBrake,
    ControlHyperjump,
};
constexpr int32_t TicksPerControl = 4;
constexpr int32_t TicksPerFrame = 16;

}  // namespace

Flight::Flight()
{
    KeepPictures();
    scene.AdoptCamera(std::make_unique<G3DCamera>(View));
}

bool Flight::Start(std::string_view missionFile)
{
    mission.Load(StrToWStr(missionFile));
    mission.LoadSettings();
    mission.RefillWeapons();
    mission.Start(scene);
    // Weapons are fitted to the ship that the mission has put into the scene, so this check has to
    // come between the two.
    if (!scene.Player)
        return false;
    mission.FitWeapons(*scene.Player);
    scene.Player->SelectBay(0);
    return true;
}

void Flight::Fly(int32_t ticks)
{
    // The player is looked up anew on each tick, since an update may leave the scene without one.
    for (int32_t tick = 1; tick <= ticks && scene.Player; ++tick) {
        if (tick % TicksPerControl == 0) {
            // Tick 4 takes entry 1 and tick 32 entry 8, the jump; tick 36 wraps round to entry 0.
            const uint32_t held = Controls[tick / TicksPerControl % std::size(Controls)];
            scene.Player->HudCommand(held, KeyEvent::Down, held);
        }
        scene.UpdateAll();
        if (tick % TicksPerFrame == 0)
            Draw();
    }
}

void Flight::Draw()
{
    // Clears the 120 by 120 depths under the view, not the whole buffer.
    for (int32_t y = View.top; y < View.bottom; ++y)
        std::fill_n(&ZBuffer[y * ScreenWidth + View.left], View.Width(), FarthestDepth);
    scene.Render(Screen());
}
