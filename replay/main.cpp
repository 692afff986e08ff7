// Plays the same few minutes of the game on whatever machine it is built for, from the intro through the menus into
// some missions, and prints a hash of every frame. It is given a folder with the default data as loose files.

#include "frontend/game_app.h"
#include "game/battle/battle_screen.h"
#include "game/scene.h"
#include "objects/player.h"
#include "tests/support/shell_driver.h"
#include "tests/support/test_device.h"

#include <fmt/core.h>

#include <filesystem>

namespace {

// Counted from 1. Between them they have hyperjumps, mines, capital ships and every faction.
constexpr int32_t Missions[] = {9, 12, 15};
constexpr int32_t TicksPerMission = 3000;

// The braces take the mission number less one, so mission 9 is stored as 8.
constexpr std::string_view Settings = R"(
[SETTINGS]
FirstRun=0
SoundVolume=3
IsLight=1
DrawNebulas=1
DrawGradient=1
EngineTrails=1
AutoTarget=1
[PILOTS]
Pilot="ROOK",{},0
)";

constexpr int32_t MenuFrameTime = 100;  // milliseconds
constexpr int32_t IntroTime = 20'000;
constexpr int32_t PageTime = 2000;
constexpr int32_t TicksPerFrame = 3;
constexpr int32_t TicksPerWeapon = 150;

// Each step multiplies what came before, modulo 2^32, so the order of the pixels counts. A frame
// of zeros hashes to 0.
uint32_t Hash(const std::vector<Pixel>& frame)
{
    constexpr uint32_t Prime = 16777619;
    uint32_t hash = 0;
    for (const Pixel pixel : frame)
        hash = (hash ^ pixel) * Prime;
    return hash;
}

// The device is a base so that its host exists before the game member that is built on it, and
// outlives that member. Call Launch first, and Fly only if it returned true.
class Replay : private BareDevice {
public:
    Replay(const char* dataFolder, int32_t mission)
    {
        // The game works on a copy in the device's own folder, which must be complete before
        // Launch starts it.
        std::filesystem::copy(dataFolder, Path(), std::filesystem::copy_options::recursive);
        WriteFile("gamesettings.ini", fmt::format(Settings, mission - 1));
    }

    // False if the keys have not led into a battle.
    bool Launch()
    {
        game.Start();
        // The intro gets 200 frames of 100 ms, and each key after it 20 frames, for its page to
        // appear.
        Watch(IntroTime);
        for (const int32_t key : {KeyEnter, KeyButton4, KeyButton4}) {
            game.Hit(key);
            Watch(PageTime);
        }
        return IsFlying();
    }

    void Fly(int32_t ticks)
    {
        game.Press(KeyButton3);
        // IsFlying comes before each use of the scene, because the battle may end within any
        // frame.
        for (int32_t tick = 0; tick < ticks && IsFlying(); tick += TicksPerFrame) {
            // The ticks advance by 3, so the weapon interval should be a multiple of 3; an
            // interval of 100 would match only every 300 ticks.
            if (tick % TicksPerWeapon == 0)
                game.Hit(KeyButton2);
            Attack(*Battle().GetScene()->Player);
            ShowFrameAfter(TicksPerFrame * Battle().GetUpdatePeriod());
        }
    }

    // The pilot belongs to the running game, so a game that has ended counts as no kills.
    int32_t Kills() const { return game.IsRunning() ? Pilot().LaserKills + Pilot().MissileKills : 0; }

private:
    static SKBattleScreen& Battle() { return g_GameApp->GetBattleScreen(); }
    static const SKPilot& Pilot() { return g_GameApp->GetPilot(); }

    // The order matters: Battle() goes through g_GameApp, so the game must be known to run first.
    bool IsFlying() const { return game.IsRunning() && Battle().GetScene() && !Battle().GetShownMenu(); }

    void Attack(const SKPlayer& player)
    {
        const Vec3 target = player.GetTarget() ? player.GetTarget()->GetCentre() : Vec3{};
        // The dead zone widens with distance: a target 16 units ahead may be 1 unit off before a
        // key goes down. With no target all is 0 and the four steering keys are released.
        const Fixed slack = std::max(target.z, 0) / 16;
        SetKey(KeyLeft, target.x < -slack);
        SetKey(KeyRight, target.x > slack);
        SetKey(KeyUp, target.y < -slack);
        SetKey(KeyDown, target.y > slack);
        SetKey(KeyButton1, player.InCrosshair);
        if (player.JumpFlag != SKPlayer::NoJump)
            game.Hit(KeyButton5);
    }

    void SetKey(int32_t key, bool down) { down ? game.Press(key) : game.Release(key); }

    void Watch(int32_t milliseconds)
    {
        // A time that is no multiple of the frame time is rounded up to whole frames.
        for (; milliseconds > 0; milliseconds -= MenuFrameTime)
            ShowFrameAfter(MenuFrameTime);
    }

    void ShowFrameAfter(int32_t milliseconds)
    {
        game.Stall(milliseconds);
        // The clock and the number of sounds reveal a difference between machines even where the
        // pictures agree.
        fmt::print("{} ms: {:08x}, {} sounds\n", host.clock.now, Hash(game.Frame()), host.sound.effects.size());
    }

    ShellDriver game{host, {CreateGameApp, DestroyGameApp}};
};

int Fail(std::string_view reason)
{
    fmt::print(stderr, "{}\n", reason);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return Fail("Usage: replay DATA_FOLDER");

    const std::filesystem::path dataFolder = std::filesystem::absolute(argv[1]);
    int32_t kills = 0;
    // Each replay is destroyed before the next is built, so there is one game at a time.
    for (const int32_t mission : Missions) {
        Replay replay(dataFolder.c_str(), mission);
        if (!replay.Launch())
            return Fail("The keys have not led into the mission.");
        replay.Fly(TicksPerMission);
        kills += replay.Kills();
    }
    // One kill in all the missions together is enough.
    return kills > 0 ? 0 : Fail("Too little has happened for the frames to prove anything.");
}
