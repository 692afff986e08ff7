#include "tools/makedata/models/model_rule.h"

#include "tools/formats/model_writer.h"
#include "tools/makedata/markup/markup.h"
#include "tools/makedata/models/assembly.h"
#include "tools/makedata/models/atlas.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr size_t MaxVectors = 1500;
// The game compares 20 characters of a model's or a texture's name, which leaves these before "_mid0.bmp".
constexpr size_t MaxNameLength = 11;
constexpr int MaxPages = 10;
constexpr int TextureSpan = 256;
// The game's light grows with a normal's part along the line of sight. With normals of length 1 a ship would be
// dark from behind, which is how the player mostly sees it.
constexpr double NormalLength = 1.5;

struct Level {
    Detail detail;
    std::string_view suffix;
    int pageSize;  // the smaller textures keep distant ships from sparkling
};

constexpr Level Levels[] = {{Detail::Near, "", 256}, {Detail::Mid, "_mid", 128}, {Detail::Far, "_far", 64}};

// Collects the triangles of a model in the game's axes, where y points down.
class MeshBuilder {
public:
    explicit MeshBuilder(const Level& level) : level(level) {}

    void Add(const Polygon& polygon, const Chart& chart)
    {
        for (size_t i = 2; i < polygon.corners.size(); ++i) {
            // Each mirroring turns the order of the corners round.
            AddTriangle(polygon, chart, {0, i, i - 1}, {1, -1, 1});
            if (polygon.mirrored)
                AddTriangle(polygon, chart, {0, i - 1, i}, {-1, -1, 1});
        }
    }

    ModelFile& Result() { return file; }

private:
    using Indices = std::map<std::array<long, 3>, uint16_t>;

    static uint16_t Share(const Triple& point, Indices& indices, std::vector<ModelFile::Vector>& list)
    {
        constexpr double Grid = 4096;
        const auto [entry, isNew] = indices.try_emplace(
            {std::lround(point.x * Grid), std::lround(point.y * Grid), std::lround(point.z * Grid)}, list.size());
        if (isNew)
            list.push_back({point.x, point.y, point.z});
        return entry->second;
    }

    void AddTriangle(const Polygon& polygon, const Chart& chart, const std::array<size_t, 3>& corners,
                     const Triple& signs)
    {
        const int stretch = TextureSpan / level.pageSize;
        ModelFile::Face& face = file.faces.emplace_back();
        face.material = static_cast<uint16_t>(chart.page);
        // The renderer leaves out a one-sided face of a few pixels, and a far ship has no others.
        face.doubleSided = level.detail == Detail::Far;
        face.textureCoords = std::array<ModelFile::TextureCoord, 3>();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Texel& texel = chart.corners[corners[i]];
            face.vertices[i] = Share(polygon.corners[corners[i]] * signs, vertexIndices, file.vertices);
            face.normals[i] = Share(polygon.normals[corners[i]] * signs * NormalLength, normalIndices, file.normals);
            (*face.textureCoords)[i] = {static_cast<uint16_t>((chart.start.u + texel.u) * stretch),
                                        static_cast<uint16_t>((chart.start.v + texel.v) * stretch)};
        }
    }

    const Level& level;
    ModelFile file;
    Indices vertexIndices;
    Indices normalIndices;
};

void MakeLevel(const Element& model, const std::string& name, const Level& level, DataFiles& files)
{
    const Polygons polygons = AssembleModel(model, level.detail);
    const int pageCount = model.Find("pages") ? model.Integer("pages", 1, MaxPages) : 1;
    const auto charts = LayOutCharts(polygons, level.pageSize, pageCount);
    if (!charts)
        model.Fail(fmt::format("{} needs more texture pages", name));

    MeshBuilder builder(level);
    for (size_t i = 0; i < polygons.size(); ++i)
        builder.Add(polygons[i], (*charts)[i]);
    ModelFile& mesh = builder.Result();
    if (std::max(mesh.vertices.size(), mesh.normals.size()) > MaxVectors) {
        model.Fail(fmt::format("{} has {} vertices and {} normals, but the game takes {}", name, mesh.vertices.size(),
                               mesh.normals.size(), MaxVectors));
    }

    for (const Picture& page : PaintPages(polygons, *charts, Livery(model), level.pageSize)) {
        const std::string texture = fmt::format("{}{}.bmp", name, mesh.materials.size());
        mesh.materials.push_back({texture});
        files.push_back({"materials/" + texture, EncodePicture(page, PixelKind::Palette, Dither::Off)});
    }
    files.push_back({"models/" + name + ".g3d", WriteModel(mesh)});
}

}  // namespace

DataFiles MakeModels(const Source& source)
{
    DataFiles files;
    for (const Element& model : LoadMarkup(source, "model").items) {
        const std::string name = model.Get("file", source.Stem());
        if (name.size() > MaxNameLength)
            model.Fail(fmt::format("a model's name has at most {} characters", MaxNameLength));
        for (const Level& level : Levels)
            MakeLevel(model, name + std::string(level.suffix), level, files);
    }
    return files;
}
