/*
 * Renders a whole view, a background behind a textured ring and a beam, through a layer group, and
 * checks it by snapshots and single pixels. The fixture writes the pictures, then builds the two
 * layers, hands them to the group and keeps bare pointers into them, so that a test can change the
 * background or draw the scene alone. One test leads the background through its states while the
 * scene must hold still; the other, built only with the address sanitizer, counts allocations.
 */
#include "engine/graphics/layer_group.h"
#include "render3d/layers/background_layer.h"
#include "render3d/layers/scene_layer.h"
#include "render3d/scene/line.h"
#include "render3d/scene/mesh_object.h"
#include "tests/render3d/stage.h"
#include "tests/support/snapshot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

// A tube of radius 0.4 bent round a circle of radius 1, with 24 by 12 vertices and two triangles
// for each of the 288 cells.
ModelFile RingModel()
{
    constexpr int32_t Around = 24, Across = 12;
    ModelFile ring{.materials = {{"ruled.bmp"}}};
    // Both counts wrap, so the last cells join the first without doubled vertices: index(24, 12)
    // is 0 and index(1, 2) is 14.
    const auto index = [](int32_t i, int32_t j) { return static_cast<uint16_t>(i % Around * Across + j % Across); };
    for (int32_t i = 0; i < Around; ++i) {
        for (int32_t j = 0; j < Across; ++j) {
            const double a = 2 * std::numbers::pi * i / Around, b = 2 * std::numbers::pi * j / Across;
            // The unit normal also leads from the tube's middle to its surface: at i = j = 0 it is
            // (1, 0, 0) and the vertex is (1.4, 0, 0). The two are pushed in pairs, so one index
            // serves both.
            const ModelFile::Vector out{std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
            ring.normals.push_back(out);
            ring.vertices.push_back({std::cos(a) + 0.4 * out.x, std::sin(a) + 0.4 * out.y, 0.4 * out.z});

            const std::array lower{index(i, j), index(i + 1, j), index(i + 1, j + 1)};
            const std::array upper{index(i, j), index(i + 1, j + 1), index(i, j + 1)};
            ring.faces.push_back({0, lower, lower, {{{{0, 0}, {255, 0}, {255, 255}}}}});
            ring.faces.push_back({0, upper, upper, {{{{0, 0}, {255, 255}, {0, 255}}}}});
        }
    }
    return ring;
}

// A lit, textured ring with a beam through its hole, in front of all that a background has.
class View : public Stage {
protected:
    View()
    {
        // 32 in the middle, one less for every 3 pixels outwards, and 0 from a distance of 96 on.
        const auto glow = [](int32_t x, int32_t y) {
            return std::max(0, 32 - int32_t(std::hypot(x - 96, y - 96)) / 3);
        };
        WritePattern("nebula.bmp", 192, 192, [&](int32_t x, int32_t y) { return Blend(0xFB0C, 0, glow(x, y)); });
        WritePattern("gfx/background/tunnelflare.bmp", 192, 192,
                     [&](int32_t x, int32_t y) { return Blend(White, 0, glow(x, y)); });
        WritePattern("gfx/background/tunneltex.bmp", 64, 64, RuledTexel);

        AddBackground();
        AddScene();
    }

    void AddBackground()
    {
        using enum G3DBackground::Flag;
        auto layer = std::make_unique<CBackgroundLayer>(&camera, HasPictures | HasStars | HasGradient | HasTunnel);
        layer->SetFogColors(0, 0, 40, 20, 110, 160);
        background = &group.AddLayerFull(std::move(layer), 3)->GetBackground();
        background->StarNum = 600;
        background->OnAdded();
        background->AddBitmap("nebula.bmp", 900, 1150, 0, 0);
    }

    void AddScene()
    {
        auto ring = std::make_unique<G3DMeshObject>();
        ring->NearModel = Install("ring", RingModel());
        ring->MidDistance = ring->FarDistance = ring->PointDistance = ToFixed(100);
        ring->Position = Place(0, 0, 4);
        ring->SetAngles(400, 200, 0);

        auto beam = std::make_unique<G3DLine>();
        beam->EndA = Units(-0.25, 0.15, 0.6);
        beam->EndB = Units(1.5, -1.5, 20);
        beam->Color = PackPixel(2, 2, 0);

        auto owned = std::make_unique<G3DScene>();
        // Taken before the move below empties owned.
        shown = owned.get();
        shown->SetCamera(&camera);
        shown->SetLighting(true);
        shown->Add(std::move(ring));
        shown->Add(std::move(beam));
        group.AddLayerFull(std::make_unique<CSceneLayer>(std::move(owned)), 10)->SetViewSize(480, 512);
    }

    void Render(const std::string& name)
    {
        group.Render(Target());
        group.ResetRegion();
        Snapshot(name, frame);
    }

    CLayerGroup group{{0, 0, ScreenWidth, ScreenHeight}};
    G3DBackground* background = nullptr;
    G3DScene* shown = nullptr;
};

TEST_F(View, IsPaintedAnewEachFrameWithTheSceneInFrontOfEveryBackground)
{
    Render("view_space");
    const std::vector<Pixel> space = frame;
    Wipe();
    Render("view_space");
    EXPECT_TRUE(frame == space);
    // This pixel is 200 left of and 120 below the middle of the 480 by 512 view, the same 5 to 3
    // as the -0.25 and 0.15 of the beam's near end.
    EXPECT_GT(RedOf(At(40, 376)), 20) << "the beam";

    // The first pixel, near the corner, shows the background and has to change; the second is
    // covered by the scene and has to stay as it was in space.
    const auto expectOtherBackground = [&](const std::string& name) {
        Render(name);
        EXPECT_NE(At(470, 490), space[490 * ScreenWidth + 470]) << name;
        EXPECT_EQ(At(370, 256), space[256 * ScreenWidth + 370]) << name;
    };

    background->StartTunnel();
    // The ticks add up: the pictures are taken 100, 156 and 172 ticks after StartTunnel.
    for (const auto& [ticks, name] : {std::pair{100, "view_to_color"}, {56, "view_to_white"}, {16, "view_white"}}) {
        for (int32_t tick = 0; tick < ticks; ++tick)
            background->TickTunnel();
        expectOtherBackground(name);
    }

    background->SetTunnelPhase(TunnelPhase::FromWhite);
    background->SetFlashLevel(60);
    expectOtherBackground("view_from_white");

    background->Flags |= G3DBackground::HasPlasma;
    background->ShowPictures(false);
    expectOtherBackground("view_plasma");
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(View, DrawsItsSceneWithoutAllocating)
{
    // Static, because a lambda that becomes a plain function pointer cannot capture a local.
    static size_t allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    allocations = 0;
    shown->Render(Target());
    EXPECT_EQ(allocations, 0u);
    // An empty drawing might allocate nothing too, so something must have been painted.
    EXPECT_GT(PaintedCount(), 0u);
}
#endif

}  // namespace
