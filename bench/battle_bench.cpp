#include "bench/figure.h"
#include "engine/graphics/sprite.h"
#include "objects/laser_bolt.h"
#include "objects/player.h"
#include "render3d/scene/camera.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_game.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t FighterCount = 30;
constexpr int32_t BoltCount = 100;
constexpr int32_t SpareBolts = 25;  // for those that end or leave the view before the frame is drawn
constexpr int32_t ExplosionCount = 5;
constexpr int32_t BuildUpTicks = 30;
constexpr int32_t FightTicks = 300;

// A crowded fight before the player's nose, with sound and all graphics options. The ships fly, aim and shoot as ever,
// but between two ticks they are put back, and the bolts and explosions that are ending are replaced.
class StagedFight {
public:
    explicit StagedFight(TestGame& game) : game(game), scene(Launch(game))
    {
        constexpr std::string_view Fighters[] = {"Enemy_Sloop", "Ally_Falcon",   "Enemy_Scarab",
                                                 "Ally_Merlin", "Enemy_Frigate", "Ally_Owl"};
        for (int32_t i = 0; i < FighterCount; ++i) {
            const double distance = 7 + i * 0.7;
            Add(Fighters[i % 6], (i * 5 % 6 - 2.5) * 0.15 * distance, (i % 5 - 2) * 0.13 * distance, distance);
        }
        Add("Enemy_Galleon", -8, -5, 36);
        Add("Ally_Cruiser", 9, 5, 36);

        // Little by little, or all bolts and explosions would end on the same ticks.
        for (int32_t tick = 1; tick <= BuildUpTicks; ++tick) {
            Restage((BoltCount + SpareBolts) * tick / BuildUpTicks, ExplosionCount * tick / BuildUpTicks);
            game.Tick();
        }
    }

    void Restage(int32_t boltCount = BoltCount + SpareBolts, int32_t explosionCount = ExplosionCount)
    {
        scene.Player->Position = {};
        scene.Player->Repair();
        for (const Actor& actor : actors) {
            actor.ship->Position = actor.place;
            actor.ship->Repair();
        }
        RenewBolts(boltCount);
        RenewExplosions(explosionCount);
        game.host.sound.effects.clear();
    }

    // Whether the last frame has shown all that it should.
    bool WasAllInView() const
    {
        const auto isShown = [this](const Actor& actor) { return IsInView(*actor.ship, scene.GetCamera()->Viewport); };
        const int32_t bolts = BoltsInView();
        const auto burning = std::ranges::count(explosions, false, &Explosion::expired);

        return !game.Battle().GetShownMenu() && !scene.Player->Exploding && std::ranges::all_of(actors, isShown) &&
               bolts >= BoltCount && burning >= ExplosionCount;
    }

private:
    using Explosion = std::weak_ptr<const CSprite>;

    struct Actor {
        SKObject* ship;
        Vec3L place;
    };

    static SKScene& Launch(TestGame& game)
    {
        game.Start();
        game.App().Settings = {.ModLod = 0,
                               .IsLight = true,
                               .DrawNebulas = true,
                               .EngineTrails = true,
                               .DrawGradient = true,
                               .AutoTarget = true};
        game.App().SetSoundVolume(GameSettings::MaxLevel);
        game.LaunchScript(R"(void Init() { LoadBackground("Home"); SetFogColor(10, 30, 74, 2, 4, 20); })");
        game.Tick();
        return game.Scene();
    }

    void Add(std::string_view templateName, double x, double y, double z)
    {
        SKObject& ship = scene.AddObject(scene.CreateObject(templateName));
        actors.push_back({&ship, {ToFixed(x), ToFixed(y), ToFixed(z)}});
    }

    const Actor& NextActor() { return actors[turn++ % FighterCount]; }

    bool IsInView(const G3DObject& object, const Rect& view) const
    {
        const G3DCamera& camera = *scene.GetCamera();
        const ProjectedVertex at =
            camera.Project(camera.ViewMatrix * Vec3::FromVec3L(object.Position - camera.Position));
        return view.Contains(at.x, at.y);
    }

    bool IsBoltInView(const G3DObject& object) const
    {
        constexpr Rect WhereBeamsAreDrawn{0, 0, 400, 400};
        return dynamic_cast<const LaserBolt*>(&object) && IsInView(object, WhereBeamsAreDrawn);
    }

    int32_t BoltsInView() const
    {
        int32_t count = 0;
        for (const G3DObject& object : scene.GetListed())
            count += IsBoltInView(object);
        return count;
    }

    void RenewBolts(int32_t count)
    {
        for (int32_t inView = BoltsInView(); inView < count;) {
            const SKObject& ship = *NextActor().ship;
            auto bolt = std::make_unique<LaserBolt>(ship, ship.Position, ship.Forward(), ToFixed(1.2));
            if (IsBoltInView(*bolt)) {
                scene.Add(std::move(bolt));
                ++inView;
            }
        }
    }

    void RenewExplosions(int32_t count)
    {
        std::erase_if(explosions, [](const Explosion& explosion) { return explosion.expired(); });
        auto lasting = std::ranges::count_if(explosions, [](const Explosion& explosion) {
            const auto sprite = explosion.lock();
            return sprite->GetFrame() + 1 < sprite->GetFrameCount();
        });
        for (; lasting < count; ++lasting)
            explosions.push_back(NextActor().ship->SpawnBlast());
    }

    TestGame& game;
    SKScene& scene;
    std::vector<Actor> actors;
    std::vector<Explosion> explosions;
    size_t turn = 0;
};

void BattleFrame(benchmark::State& state)
{
    TestGame game;
    StagedFight fight(game);
    fight.Restage();
    for (auto _ : state) {
        game.Tick();

        state.PauseTiming();
        if (!fight.WasAllInView()) {
            state.SkipWithError("a part of the fight was not in view");
            break;
        }
        fight.Restage();
        state.ResumeTiming();
    }
    Snapshot("battle_frame", game.Frame());
}
BENCHMARK(BattleFrame)->Iterations(FightTicks);

// From the hangar's choice to the first frame of the campaign's last mission.
void MissionLaunch(benchmark::State& state)
{
    TestGame game;
    game.Start();
    for (auto _ : state) {
        game.Launch("missions/skerrowpack/16_vesperon.def");
        game.Tick();
    }
}
BENCHMARK(MissionLaunch)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's allocator and the standard containers both end in the C library's heap.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// From start-up to the end of the fight. The heap is read after each tick; what the game's allocator has ever held
// beyond its present size, such as a file while it was decoded, is added.
double PeakHeapMegabytes()
{
    TestGame game;
    const size_t before = HeapInUse();
    StagedFight fight(game);

    size_t peak = 0;
    for (int32_t tick = 0; tick < FightTicks; ++tick) {
        fight.Restage();
        game.Tick();
        peak = std::max(peak, HeapInUse() + game.host.heap.PeakBytes() - game.host.heap.BytesInUse());
    }
    return static_cast<double>(peak - before) / (1 << 20);
}

const RatioFigure FrameFigure("battle_frame", "BattleFrame", FrameCopyBenchmark, 200);
const MeasuredFigure HeapFigure("heap_mb", PeakHeapMegabytes, 12);

}  // namespace
