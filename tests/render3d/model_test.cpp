/*
 * Writes small model and texture files to the fixture's device, loads them and checks what reaches
 * ModelTable or why nothing does. Install yields an index into that table, or NoModel when the
 * file is refused. Most tests start from a valid ModelFile and spoil one thing, so a refusal has a
 * single cause. Models stay cached by name until FreeModels, which is why the cases use fresh
 * names or call LoadModel directly.
 */
#include "render3d/models/model.h"
#include "render3d/models/texture.h"
#include "tests/render3d/stage.h"

namespace {

using Models = Stage;

ModelFile TwoMaterials()
{
    // The faces name their materials in reverse order, so mixing up face and material numbers
    // would show in the colours. The spaces after large.bmp must be ignored, since the file is
    // written without them.
    return {
        .vertices = {{-5, -5, -5}, {5, 5, 5}, {0, 1.5, -0.25}},
        .normals = {{1, 0, 0}, {0, -1, 0}},
        .materials = {{"large.bmp  ", 255, 0, 0}, {"ruled.bmp", 0, 0, 255}},
        .faces = {{.material = 1, .vertices = {2, 1, 0}, .normals = {1, 1, 1}, .doubleSided = true},
                  {0, {0, 1, 2}, {1, 0, 1}, {{{{0, 256}, {128, 7}, {512, 0}}}}}},
    };
}

TEST_F(Models, LoadWithTheirMaterialsAndMeasures)
{
    WriteRuledTexture("large.bmp", 64);
    const int32_t loadedEarlier = GetTexture("ruled.bmp");
    const G3DModel* model = ModelTable[Install("ship", TwoMaterials())];
    ASSERT_TRUE(model);

    EXPECT_EQ(model->vertices[2], Units(0, 1.5, -0.25));
    EXPECT_EQ(model->normals[1], Units(0, -1, 0));
    EXPECT_EQ(model->boxMin, Units(-5, -5, -5));
    EXPECT_EQ(model->boxMax, Units(5, 5, 5));
    // The radius is half the diagonal of the box: the root of 3 * 5 * 5 is 8.66.
    EXPECT_NEAR(model->radius, ToFixed(8.66), 100);

    const G3DFace& plain = model->faces[0];
    EXPECT_EQ(plain.flags, G3DFace::DoubleSided);
    EXPECT_EQ(plain.color, Blue);
    EXPECT_EQ(plain.texture, loadedEarlier);
    EXPECT_EQ(plain.vertices, (std::array<uint16_t, 3>{2, 1, 0}));
    EXPECT_EQ(plain.normals, (std::array<uint16_t, 3>{1, 1, 1}));

    const G3DFace& textured = model->faces[1];
    EXPECT_EQ(textured.color, Red);
    EXPECT_EQ(textured.normals, (std::array<uint16_t, 3>{1, 0, 1}));
    // Files count 256 texels across a texture of any size. For a side of 64 they are divided by 4
    // and rounded down: 256 becomes 64, 7 becomes 1 and 512 becomes 128.
    EXPECT_EQ(textured.texels[0].v, 64);
    EXPECT_EQ(textured.texels[1].v, 1);
    EXPECT_EQ(textured.texels[2].u, 128);

    ModelFile huge = TwoMaterials();
    // The box is now 300 by 400 by 0, with half a diagonal of 250. The squares of such sides do
    // not fit a Fixed.
    huge.vertices[1] = {295, 395, -5};
    huge.vertices[2].z = -5;
    EXPECT_NEAR(ModelTable[Install("huge", huge)]->radius, ToFixed(250), ToFixed(0.25));
}

TEST_F(Models, AreLoadedOnceByTheFirstTwentyCharactersUntilFreed)
{
    // The names ending in 01a and 01b differ only in character 21, so the second finds the first
    // model without a file of its own.
    const int32_t first = Install("twenty_characters_01a", SquareModel(Red));
    EXPECT_EQ(GetModel("twenty_characters_01b"), first);
    EXPECT_EQ(GetModel("twenty_characters_02"), NoModel);
    // The failed lookup before this must not have used up a slot.
    EXPECT_EQ(Install("other", SquareModel(Red)), first + 1);

    FreeModels();
    EXPECT_FALSE(ModelTable[first]);
}

TEST_F(Models, AreRefusedBeyondTheirLimitsOrWithABadReference)
{
    // Each limit is tried at its last allowed value and one above. The bad references are one past
    // the end, as indices count from 0.
    const std::pair<void (*)(ModelFile&), bool> cases[] = {
        {[](ModelFile& m) { m.vertices.resize(1500), m.normals.resize(1500); }, true},
        {[](ModelFile& m) { m.materials.resize(100, {"ruled.bmp"}); }, true},
        {[](ModelFile& m) { m.vertices.resize(1501); }, false},
        {[](ModelFile& m) { m.normals.resize(1501); }, false},
        {[](ModelFile& m) { m.materials.resize(101, {"ruled.bmp"}); }, false},
        {[](ModelFile& m) { m.version = 6; }, false},
        {[](ModelFile& m) { m.materials[0].texture = "missing.bmp"; }, false},
        {[](ModelFile& m) { m.faces[1].material = 1; }, false},
        {[](ModelFile& m) { m.faces[1].vertices[2] = 4; }, false},
        {[](ModelFile& m) { m.faces[1].normals[2] = 1; }, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ModelFile model = SquareModel(Red);
        // A new name for each case keeps an earlier model from being found in its place.
        cases[i].first(model);
        EXPECT_EQ(Install(std::to_string(i), model) != NoModel, cases[i].second) << i;
    }
}

TEST_F(Models, PassOverUnknownWordsButNotOverACutOrAFalseCount)
{
    const auto loads = [&](const Bytes& file) {
        // The same path is overwritten each time, so this relies on LoadModel reading the file
        // anew.
        device.WriteFile("models/ship", file);
        return LoadModel("ship") != nullptr;
    };

    Bytes file = WriteModel(SquareModel(Red));
    // Eight foreign bytes go in after the first four, and the loader has to search past them.
    file.insert(file.begin() + 4, 8, 'x');
    EXPECT_TRUE(loads(file));

    // Every shorter length is tried, from the empty file to one that lacks just the last byte.
    for (size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(loads({file.begin(), file.begin() + size})) << size;

    file[file.size() - 2 * 11 - 1] = 0xFF;  // the top byte of the face count
    EXPECT_FALSE(loads(file));
}

TEST_F(Models, TakeOnlyWholeSquareEightBitTextures)
{
    // The sides have to be equal and a power of two from 16 to 1024; 48, 8 and 2048 each break one
    // of these limits.
    const auto indexed = [](int32_t width, int32_t height) { return WriteBmp8(width, Bytes(width * height), {}); };
    Bytes cut = indexed(16, 16);
    cut.pop_back();

    const Bytes refused[] = {
        indexed(48, 48),
        indexed(8, 8),
        indexed(32, 16),
        indexed(16, 32),
        indexed(2048, 2048),
        cut,
        WriteBmp24(32, std::vector<BmpColor>(32 * 32)),
    };
    for (const Bytes& file : refused) {
        device.WriteFile("materials/bad.bmp", file);
        EXPECT_EQ(GetTexture("bad.bmp"), NoTexture) << file.size();
    }
}

}  // namespace
