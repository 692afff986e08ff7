/*
 * Runs scene updates, camera projection, meshes and beams against the fixture's scene, camera and
 * frame. The Scene test follows the order of updates and frees through a log, and the others draw
 * and inspect the pixels. At depth z a unit spans 512 / z pixels around (240, 256), and most
 * positions and sizes here follow from that. The last test draws random views and checks only that
 * nothing leaves the viewport.
 */
#include "engine/base/random.h"
#include "render3d/scene/line.h"
#include "render3d/scene/mesh_object.h"
#include "tests/render3d/stage.h"

#include <algorithm>

namespace {

using Scenes = Stage;

// Writes its name into a log when it is updated, and in upper case when it is freed.
struct Actor final : G3DObject {
    Actor(char name, std::string& log, std::function<bool(Actor&)> act) : name(name), log(log), act(std::move(act)) {}
    ~Actor() override { log += static_cast<char>(std::toupper(name)); }

    bool Update(G3DScene&, G3DCamera*) override
    {
        log += name;
        return !act || act(*this);
    }

    char name;
    // The log is written to from the destructor as well, so it has to outlive the scene that owns
    // the actor.
    std::string& log;
    std::function<bool(Actor&)> act;
};

TEST(Scene, UpdatesNewestFirstAndFreesOnlyAfterTheWalk)
{
    std::string log;
    G3DScene scene;
    const auto add = [&](char name, std::function<bool(Actor&)> act = {}) {
        scene.Add(std::make_unique<Actor>(name, log, std::move(act)));
        // New objects go to the front of the list, so the first one is the actor just added.
        return &*scene.GetListed().begin();
    };

    add('a');
    const G3DObject* victim = add('b');
    add('c', [&](Actor& self) {
        // This actor removes itself and also returns false, and must still be freed only once.
        // Freeing has to wait for the end of the walk, because the function running here is a
        // member of the removed actor.
        scene.Remove(self);
        scene.Remove(*victim);
        // Being added in front of the walk, d is not updated until the next one. There it removes
        // a before a gets its turn.
        add('d', [&](Actor&) { return scene.RemoveAll(), true; });
        return false;
    });

    scene.UpdateAll();
    EXPECT_EQ(log.substr(0, 2), "ca");
    // The two frees may come in either order, so only the letters are compared.
    EXPECT_TRUE(std::ranges::is_permutation(log, std::string("caBC"))) << log;

    log.clear();
    scene.UpdateAll();
    EXPECT_TRUE(std::ranges::is_permutation(log, std::string("dAD"))) << log;
}

TEST_F(Scenes, ProjectThroughTheCameraAndMarkWhatHasNoPlace)
{
    const auto project = [&](Vec3 point) {
        const ProjectedVertex p = camera.TransformProject(point, camera.ViewMatrix, {});
        return Point{p.x, p.y};
    };
    constexpr int32_t Invalid = ProjectedVertex::Invalid;
    // 2.5 / 4 * 512 is 320 pixels to the left, the furthest that is still valid. With 2.51 only x
    // is marked, and a point as near as 512 / 65536 of a unit has both marked.
    EXPECT_EQ(project(Units(-2.5, 1, 4)), (Point{240 - 320, 256 + 128}));
    EXPECT_EQ(project(Units(-2.51, 1, 4)), (Point{Invalid, 256 + 128}));
    EXPECT_EQ(project({0, 0, 512}), (Point{Invalid, Invalid}));

    camera.LookAt(Units(0, 0, 1), Units(0, 1, 0));
    // LookAt is given an up vector of +y while y otherwise grows downwards, so the view turns half
    // round and x changes sign too.
    EXPECT_EQ(project(Units(1, 1, 4)), (Point{240 - 128, 256 - 128}));
}

class Meshes : public Stage {
protected:
    Meshes()
    {
        // A different colour for each model shows which one was chosen.
        mesh.NearModel = Install("near", SquareModel(Red));
        mesh.MidModel = Install("mid", SquareModel(Green));
        mesh.FarModel = Install("far", SquareModel(Blue));
        mesh.MidDistance = ToFixed(10);
        mesh.FarDistance = ToFixed(20);
        mesh.PointDistance = ToFixed(32);
    }

    void DrawAt(const Vec3L& position)
    {
        Wipe();
        mesh.Position = position;
        mesh.Draw(scene, camera);
    }

    G3DMeshObject mesh;
};

TEST_F(Meshes, GetCoarserWithTheirDepth)
{
    const struct {
        double depth;
        Pixel color;
        // The model is 2 units wide, and each half is cut to whole pixels: at 20 units half is
        // 25.6, so the side is 2 * 25 = 50. The distances themselves still belong to the finer
        // level.
        size_t side;
    } cases[] = {{8, Red, 128},     {10, Red, 102}, {10.01, Green, 102}, {20, Green, 50},
                 {20.01, Blue, 50}, {32, Blue, 32}, {32.01, White, 1}};
    for (const auto& c : cases) {
        DrawAt(Place(0, 0, c.depth));
        EXPECT_EQ(At(240, 256), c.color) << c.depth;
        EXPECT_EQ(PaintedCount(), c.side * c.side) << c.depth;
    }
}

TEST_F(Meshes, KeepTheirLastCentreOutOfRange)
{
    // 1 << 40 does not fit a Fixed, so the camera has to be subtracted in 64 bits before the
    // result is narrowed.
    camera.Position = {int64_t{1} << 40, 0, 0};
    DrawAt(camera.Position + Units(0, -8192, 5));
    EXPECT_TRUE(mesh.IsInRange());
    DrawAt(camera.Position + Units(0, 0, 8192.01));
    EXPECT_FALSE(mesh.IsInRange());
    // The radar still has the centre from the draw that was in range.
    EXPECT_EQ(mesh.GetRadarInfo()->point, Units(0, -8192, 5));
}

TEST_F(Meshes, OfSmallCraftTwinkleAndVanishAsTheyPassTheCamera)
{
    ModelFile ahead = SquareModel(Red);
    // The square is moved 4 units ahead of the centre, so it is still in view when the centre is
    // behind the camera.
    for (ModelFile::Vector& vertex : ahead.vertices)
        vertex.z = 4;
    mesh.NearModel = Install("ahead", ahead);
    DrawAt(Place(0, 0, -0.5));
    EXPECT_EQ(At(240, 256), Red);

    mesh.DrawMode = G3DMeshObject::SmallCraftMode;
    DrawAt(Place(0, 0, -0.5));
    EXPECT_EQ(PaintedCount(), 0u);

    SeedRand(1);  // the first number is 41
    DrawAt(Place(0, 0, 63));
    EXPECT_EQ(Painted(), (Rect{240, 256, 242, 258}));
    // 41 % 16 is 9, so the grey level is 25. The spot is two pixels wide below 64 units and one
    // from there on.
    EXPECT_EQ(At(241, 257), GreyPixel(16 + 41 % 16));
    DrawAt(Place(0, 0, 64));
    EXPECT_EQ(PaintedCount(), 1u);

    // Half the radius, 0.71, is how far the centre may lie short of the clip plane.
    camera.ClipDistance = ToFixed(3);
    DrawAt(Place(0, 0, 2.35));
    EXPECT_EQ(At(240, 256), Red);
    DrawAt(Place(0, 0, 2.25));
    EXPECT_EQ(PaintedCount(), 0u);
}

TEST_F(Meshes, DropFacesThatTurnAwayOrReachFarOffTheScreen)
{
    // The left corners are at -2.5, the furthest that projection accepts. At -2.51 each of the two
    // triangles has a corner without a place, so the whole square goes.
    DrawAt(Place(-1.5, 0, 4));
    EXPECT_EQ(Painted(), (Rect{0, 128, 176, 384}));
    DrawAt(Place(-1.51, 0, 4));
    EXPECT_EQ(PaintedCount(), 0u);

    mesh.SetAngles(0, FullTurn / 2, 0);
    DrawAt(Place(0, 0, 8));
    EXPECT_EQ(PaintedCount(), 0u);

    ModelFile sheet = SquareModel(Red);
    sheet.faces[0].doubleSided = sheet.faces[1].doubleSided = true;
    mesh.NearModel = Install("sheet", sheet);
    DrawAt(Place(0, 0, 8));
    EXPECT_EQ(PaintedCount(), 128u * 128);
}

TEST_F(Meshes, DropFacesOfLessThanThreeSquarePixels)
{
    for (const int32_t height : {5, 6}) {
        ModelFile sliver = SquareModel(Red);
        // At 8 units a unit is 64 pixels, so the legs are 1 and height pixels long. The areas are
        // 2.5 and 3, and only the second is enough.
        sliver.vertices = {{0, 0, 0}, {0, height / 64.0, 0}, {1 / 64.0, 0, 0}};
        // The second face needs the fourth corner, and with only three vertices left the model
        // would be refused.
        sliver.faces.pop_back();
        mesh.NearModel = Install(std::to_string(height), sliver);
        DrawAt(Place(0, 0, 8));
        EXPECT_EQ(PaintedCount() > 0, height == 6);
    }
}

TEST_F(Meshes, TurnAboutXThenYThenZ)
{
    mesh.SetAngles(QuarterTurn, QuarterTurn, QuarterTurn);
    // The steps are (1, 3, -2), then (-2, 3, -1), then (-3, -2, -1).
    EXPECT_EQ(mesh.Orientation * Units(1, 2, 3), Units(-3, -2, -1));
}

TEST_F(Meshes, AreLitByHowSquarelyANormalFacesTheViewer)
{
    scene.SetLighting(true);
    const std::pair<ModelFile::Vector, int32_t> cases[] = {
        {{0, 0, -1}, 255}, {{0, 0, 1}, 255}, {{1, 0, 0}, 56}, {{0, 0.866, -0.5}, 128 + 56}};
    for (const auto& [normal, level] : cases) {
        ModelFile model = SquareModel(Green);
        model.normals = {normal};
        // Without this, Install would find the previous model under the same name. The other
        // models go as well, but at 8 units only NearModel is used.
        FreeModels();
        mesh.NearModel = Install("lit", model);
        DrawAt(Place(0, 0, 8));
        EXPECT_EQ(GreenOf(At(240, 256)), MaxGreen * level / 256) << level;
    }
}

class Beams : public Stage {
protected:
    void Draw(const Vec3& from, const Vec3& to)
    {
        Wipe();
        G3DLine beam;
        beam.EndA = from;
        beam.EndB = to;
        beam.Color = 1;
        beam.Draw(scene, camera);
    }
};

TEST_F(Beams, AreAsWideWhateverTheirLength)
{
    // The table's root comes out a little long or short, so the half width of 8 pixels may lose one.
    for (const int32_t length : {100, 181, 182, 256, 380}) {
        // -0.4375 * 512 is -224, so the beam starts at x = 16 and ends length pixels further
        // right.
        Draw(Units(-0.4375, 0, 1), Units((length - 224) / 512.0, 0, 1));
        const Rect box = Painted();
        EXPECT_EQ(box.left, 16);
        EXPECT_NEAR(box.Width(), length, 1);
        EXPECT_NEAR(box.Height(), 15, 1) << length;
        EXPECT_GE(At(16 + length / 2, 256), 14);
    }

    Draw(Units(0, 0, 1), Units(100 / 512.0, 0, 1));
    EXPECT_EQ(Painted().Height(), 14) << "a short beam is measured by the coarser root, which gives 100.03";
}

TEST_F(Beams, StartAQuarterUnitAheadWhenTheyComeFromBehind)
{
    Draw(Units(0, 0.0625, -2), Units(0, 0.0625, 8));
    // The near end is moved to a depth of 0.25, where 0.0625 projects to 128 pixels below the
    // centre. The far end at 8 projects to 4.
    EXPECT_EQ(Painted().top, 256 + 4);
    EXPECT_NEAR(Painted().bottom, 256 + 128, 1);
}

TEST_F(Beams, ShrinkToOneBrightPixelAndAreDroppedPastTheirLimit)
{
    // Both ends project to the same pixel, so the beam has no length or direction on the screen.
    Draw(Units(0, 0, 2), Units(0, 0, 4));
    EXPECT_EQ(PaintedCount(), 1u);
    EXPECT_EQ(At(240, 256), 31);

    // This end lies at x = 240 + 161 = 401, while the longest beam drawn above ends at 396.
    Draw(Units(0, 0, 1), Units(161 / 512.0, 0, 1));
    EXPECT_EQ(PaintedCount(), 0u);
}

TEST_F(Meshes, AndBeamsStayInAnyViewportFromAnyPointOfView)
{
    const auto anyVector = [](int32_t shift) {
        // At a shift of 17 the lowest value, -16384, becomes INT32_MIN, so the vectors range from
        // tiny ones to the limits of a Fixed.
        return Vec3{Rand() - 16384, Rand() - 16384, Rand() - 16384}.ShiftLeft(shift);
    };
    scene.SetLighting(true);
    size_t painted = 0;
    for (int32_t round = 0; round < 60; ++round) {
        Wipe();
        // The viewport may lie partly off the screen, or have its right edge left of its left one.
        // Then clip is empty and nothing may be painted.
        G3DCamera eye(Rect{Rand() % 400 - 100, Rand() % 400 - 100, Rand() % 900, Rand() % 900});
        const Rect clip = Intersect(eye.Viewport, {0, 0, ScreenWidth, ScreenHeight});
        for (int32_t i = 0; i < 100; ++i) {
            const Vec3 angles = anyVector(0);
            eye.ViewMatrix = Mat3::RotationX(angles.x) * Mat3::RotationY(angles.y);
            mesh.SetAngles(angles.z, angles.x, angles.y);
            mesh.DrawMode = i % 2;
            mesh.Position = Vec3L::FromVec3(anyVector(i % 18));
            mesh.Draw(scene, eye);

            G3DLine beam;
            beam.Position = mesh.Position;
            beam.EndA = anyVector(Rand() % 18);
            beam.EndB = anyVector(Rand() % 18);
            beam.Color = 0x0841;
            beam.Draw(scene, eye);
        }
        ASSERT_EQ(Intersect(Painted(), clip), Painted()) << round;
        painted += PaintedCount();
    }
    // Without this the test would also pass if nothing were ever drawn.
    EXPECT_GT(painted, 100000u);
}

}  // namespace
