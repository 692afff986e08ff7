#include "bench/figure.h"
#include "objects/laser_bolt.h"
#include "objects/player.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_game.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>

namespace {

constexpr int32_t FighterCount = 30;
constexpr int32_t BoltCount = 100;
constexpr int32_t ExplosionCount = 5;

// A crowded fight before the player's nose. The ships fly, aim and shoot as ever, but between two ticks they are put
// back, and the bolts and explosions that have ended are replaced.
class StagedFight {
public:
    explicit StagedFight(SKScene& scene) : scene(scene)
    {
        constexpr std::string_view Fighters[] = {"Enemy_Sloop", "Ally_Falcon",   "Enemy_Scarab",
                                                 "Ally_Merlin", "Enemy_Frigate", "Ally_Owl"};
        for (int32_t i = 0; i < FighterCount; ++i) {
            const double distance = 7 + i * 0.7;
            Add(Fighters[i % 6], (i * 5 % 6 - 2.5) * 0.15 * distance, (i % 5 - 2) * 0.13 * distance, distance);
        }
        Add("Enemy_Galleon", -8, -5, 36);
        Add("Ally_Cruiser", 9, 5, 36);
    }

    void Restage()
    {
        scene.Player->Position = {};
        scene.Player->Repair();
        for (const Actor& actor : actors) {
            actor.ship->Position = actor.place;
            actor.ship->Repair();
        }
        RenewBolts();
        for (std::weak_ptr<const CSprite>& explosion : explosions) {
            if (explosion.expired())
                explosion = NextActor().ship->SpawnBlast();
        }
    }

private:
    struct Actor {
        SKObject* ship;
        Vec3L place;
    };

    void Add(std::string_view templateName, double x, double y, double z)
    {
        SKObject& ship = scene.AddObject(scene.CreateObject(templateName));
        actors.push_back({&ship, {ToFixed(x), ToFixed(y), ToFixed(z)}});
    }

    const Actor& NextActor() { return actors[turn++ % FighterCount]; }

    // Those that have left the view are taken away, so that they do not count.
    void RenewBolts()
    {
        int32_t inView = 0;
        for (G3DObject& bolt : scene.GetListed()) {
            if (std::max(std::abs(bolt.Position.x), std::abs(bolt.Position.y)) < bolt.Position.z * 240 / 512)
                ++inView;
            else
                scene.Remove(bolt);
        }
        for (; inView < BoltCount; ++inView) {
            const SKObject& ship = *NextActor().ship;
            scene.Add(std::make_unique<LaserBolt>(ship, ship.Position, ship.Forward(), ToFixed(1.2)));
        }
    }

    SKScene& scene;
    std::vector<Actor> actors;
    std::array<std::weak_ptr<const CSprite>, ExplosionCount> explosions;
    size_t turn = 0;
};

// The game's allocator and the standard containers both end in the C library's heap.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BattleFrame(benchmark::State& state)
{
    TestGame game;
    static const size_t heapBefore = HeapInUse();  // the allocator keeps its pools from one repetition to the next
    game.Start();
    game.App().Settings = {.DrawGradient = true, .AutoTarget = true};
    game.App().SetSoundVolume(0);  // or the host's record of sounds would count as heap
    game.LaunchScript(R"(void Init() { LoadBackground("Home"); SetFogColor(10, 30, 74, 2, 4, 20); })");
    StagedFight fight(game.Scene());

    size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fight.Restage();
        peak = std::max(peak, HeapInUse() + game.host.heap.PeakBytes() - game.host.heap.BytesInUse());
        state.ResumeTiming();
        game.Tick();
    }

    if (game.Battle().GetShownMenu() || game.Player().Exploding)
        state.SkipWithError("the fight has ended");
    state.counters["heap_mb"] = static_cast<double>(peak - heapBefore) / (1 << 20);
    Snapshot("battle_frame", game.Frame());
}
BENCHMARK(BattleFrame)->Iterations(1000)->Repetitions(3);

const RatioFigure FrameFigure("battle_frame", "BattleFrame", FrameCopyBenchmark, 200);
const CounterFigure HeapFigure("heap_mb", "BattleFrame", 12);

}  // namespace
