/*
 * Turns G3DM files into meshes that are handed out by index. GetModel asks ModelTable, which calls
 * LoadModel for a name it doesn't hold; a ModelReader then goes through the file once and fills
 * the model. The last check in Read decides whether the model is kept or dropped whole. Materials
 * exist only while reading: each face takes over the colour and texture index of its material, so
 * TextureTable must keep its entries as long as the models are in use.
 */
#include "render3d/models/model.h"

#include "engine/base/byte_reader.h"
#include "render3d/models/asset_file.h"
#include "render3d/models/texture.h"

#include <algorithm>
#include <vector>

AssetTable<G3DModel> ModelTable;

namespace {

constexpr uint32_t FormatVersion = 7;
constexpr size_t TagSize = 4;
constexpr size_t MaxMaterials = 100;
constexpr size_t TextureNameSize = 20;
// One byte of flags, two for the material, six for the vertices and two for a single normal.
constexpr size_t SmallestFaceSize = 11;
constexpr int32_t FileUnitsPerUnit = 10;

// Finds the box around the vertices, of which there is at least one, and the radius from that.
void Measure(G3DModel& model)
{
    Vec3& low = model.boxMin;
    Vec3& high = model.boxMax;
    // Starting from a real vertex rather than from zero keeps the origin out of a box that doesn't
    // reach it.
    low = high = model.vertices[0];
    for (const Vec3& v : model.vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }

    // Dropping 8 of the 16 fraction bits before squaring leaves 16 in the product. A box of 3 x 4
    // x 0 gives 768 * 768 + 1024 * 1024, which is 25 in 16.16, so the diagonal is 5 and the radius
    // 2.5.
    const auto square = [](int64_t extent) { return static_cast<uint64_t>((extent >> 8) * (extent >> 8)); };
    const Vec3 size = high - low;
    model.radius = FixedSqrt64(square(size.x) + square(size.y) + square(size.z)) >> 1;
}

// Reads a G3DM file: a signature, then tagged chunks in any order, but for the materials coming before the faces.
class ModelReader {
public:
    ModelReader(std::span<const uint8_t> file, G3DModel& model) : reader(file), model(model) {}

    bool Read()
    {
        reader.Require(reader.Text(TagSize) == "G3DM");
        while (!reader.Failed() && reader.Remaining() >= TagSize)
            ReadChunk(reader.Text(TagSize));
        // Faces may come before the vertices and normals they refer to, so their indices can be
        // checked only once all chunks are read.
        return reader.Require(hasFaceChunk && AreIndicesInRange());
    }

private:
    struct Material {
        Pixel color;
        int32_t texture;
    };

    // The stated length of a chunk is not relied on, so what is unknown is passed over word by word.
    void ReadChunk(std::string_view tag)
    {
        static constexpr std::pair<std::string_view, void (ModelReader::*)()> Chunks[] = {
            {"HEAD", &ModelReader::ReadVersion}, {"COOR", &ModelReader::ReadVertices},
            {"NORM", &ModelReader::ReadNormals}, {"TMAP", &ModelReader::ReadMaterials},
            {"G3PF", &ModelReader::ReadFaces},
        };
        for (const auto& [name, readBody] : Chunks) {
            if (tag == name) {
                reader.Skip(sizeof(uint32_t));
                (this->*readBody)();
            }
        }
    }

    // 0 for a count beyond the limit.
    size_t ReadCount(size_t limit)
    {
        // Checked before a buffer is made from it, so a damaged count can't ask for a huge
        // allocation.
        const uint32_t count = reader.U32();
        return reader.Require(count <= limit) ? count : 0;
    }

    Vec3 ReadVector() { return {reader.I32(), reader.I32(), reader.I32()}; }

    void ReadVersion() { reader.Require(reader.U32() == FormatVersion); }

    void ReadVertices()
    {
        model.vertices = Buffer<Vec3>(ReadCount(MaxModelVertices));
        reader.Skip(sizeof(int32_t));  // a radius, which Measure replaces
        for (Vec3& vertex : model.vertices)
            vertex = ReadVector().Quotient(ToFixed(FileUnitsPerUnit));
        // Measure needs a first vertex. Without one the box and radius keep their defaults, and a
        // single face is enough to make the index check fail.
        if (!model.vertices.empty())
            Measure(model);
    }

    void ReadNormals()
    {
        model.normals = Buffer<Vec3>(ReadCount(MaxModelNormals));
        for (Vec3& normal : model.normals)
            normal = ReadVector();
    }

    void ReadMaterials()
    {
        materials.resize(ReadCount(MaxMaterials));
        for (Material& material : materials) {
            const uint32_t color = reader.U32();
            const std::string_view name = reader.Text(TextureNameSize);
            material = {RgbToPixel(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF), GetTexture(name)};
            // Every material needs a texture that loads, even when its faces use just the colour.
            if (!reader.Require(material.texture != NoTexture))
                return;
        }
    }

    void ReadFaces()
    {
        hasFaceChunk = true;
        // The limit is taken before the count is read: with 1100 bytes left, at most 100 faces are
        // accepted.
        model.faces = Buffer<G3DFace>(ReadCount(reader.Remaining() / SmallestFaceSize));
        for (G3DFace& face : model.faces) {
            face.flags = reader.U8();
            const uint16_t material = reader.U16();
            if (!reader.Require(material < materials.size()))
                return;

            face.color = materials[material].color;
            face.texture = static_cast<uint16_t>(materials[material].texture);
            ReadCorners(face);
        }
    }

    void ReadCorners(G3DFace& face)
    {
        face.vertices = {reader.U16(), reader.U16(), reader.U16()};
        // One normal serves all three corners unless the flag brings two more, which then replace
        // the second and third.
        face.normals.fill(reader.U16());
        if (face.flags & G3DFace::VertexNormals) {
            face.normals[1] = reader.U16();
            face.normals[2] = reader.U16();
        }

        if (face.flags & G3DFace::Textured) {
            // The file counts 256 across any texture.
            const int32_t sizeClass = TextureTable[face.texture]->sizeClass;
            // For a texture 64 wide, sizeClass is 6 and a stored 128 becomes 128 << 6 >> 8 = 32,
            // the middle.
            const auto readCoordinate = [&] { return static_cast<uint16_t>(reader.U16() << sizeClass >> 8); };
            for (TexelCoord& texel : face.texels)
                texel = {readCoordinate(), readCoordinate()};
        }
    }

    bool AreIndicesInRange() const
    {
        return std::ranges::all_of(model.faces, [this](const G3DFace& face) {
            return std::ranges::max(face.vertices) < model.vertices.size() &&
                   std::ranges::max(face.normals) < model.normals.size();
        });
    }

    ByteReader reader;
    G3DModel& model;
    std::vector<Material> materials;
    bool hasFaceChunk = false;  // a file without one was cut between two chunks
};

}  // namespace

int32_t GetModel(std::string_view name)
{
    return ModelTable.Get(name, LoadModel);
}

std::unique_ptr<G3DModel> LoadModel(std::string_view name)
{
    const auto file = LoadAssetFile(u"models\\", name);
    auto model = std::make_unique<G3DModel>();
    if (!file || !ModelReader(file->Bytes(), *model).Read())
        return nullptr;
    return model;
}

void FreeModels()
{
    ModelTable.Clear();
}
