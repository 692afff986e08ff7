/*
 * Turns a ModelFile into the bytes of a G3DM file. WriteModel fills one writer for each table and
 * then wraps the finished tables in tagged chunks, in a fixed order. Faces refer to vertices,
 * normals and materials by index, so the tables keep the order of the model's vectors.
 */
#include "tools/formats/model_writer.h"

#include <cmath>

namespace {

constexpr double NormalScale = 65536;
// A world unit becomes 655360 in the file, so a vertex coordinate of 1.5 is stored as 983040.
constexpr double VertexScale = 10 * NormalScale;
constexpr size_t TextureNameSize = 20;

// The flags of a face.
constexpr int Smooth = 1;
constexpr int Textured = 2;
constexpr int DoubleSided = 4;

void WriteVector(ByteWriter& out, const ModelFile::Vector& vector, double scale)
{
    out.U32(std::llround(vector.x * scale)).U32(std::llround(vector.y * scale)).U32(std::llround(vector.z * scale));
}

void WriteFace(ByteWriter& out, const ModelFile::Face& face)
{
    // Corner normals 4, 4, 4 make a flat face with one index; 4, 4, 5 make a smooth one with
    // three. The flags must agree with what is written below, as they tell a reader which fields
    // follow.
    const bool smooth = face.normals[0] != face.normals[1] || face.normals[0] != face.normals[2];
    out.U8((smooth ? Smooth : 0) | (face.textureCoords ? Textured : 0) | (face.doubleSided ? DoubleSided : 0));
    out.U16(face.material);
    for (const uint16_t vertex : face.vertices)
        out.U16(vertex);

    out.U16(face.normals[0]);
    if (smooth)
        out.U16(face.normals[1]).U16(face.normals[2]);

    if (face.textureCoords) {
        for (const ModelFile::TextureCoord& coord : *face.textureCoords)
            out.U16(coord.u).U16(coord.v);
    }
}

}  // namespace

Bytes WriteModel(const ModelFile& model)
{
    ByteWriter vertices;
    vertices.U32(std::ssize(model.vertices)).U32(0);  // the game works out the radius itself
    for (const ModelFile::Vector& vertex : model.vertices)
        WriteVector(vertices, vertex, VertexScale);

    ByteWriter normals;
    normals.U32(std::ssize(model.normals));
    for (const ModelFile::Vector& normal : model.normals)
        WriteVector(normals, normal, NormalScale);

    ByteWriter materials;
    materials.U32(std::ssize(model.materials));
    // The colour goes out as blue, green and red, with a zero byte after it.
    for (const ModelFile::Material& material : model.materials)
        materials.U8(material.blue).U8(material.green).U8(material.red).U8(0).Text(material.texture, TextureNameSize);

    ByteWriter faces;
    faces.U32(std::ssize(model.faces));
    for (const ModelFile::Face& face : model.faces)
        WriteFace(faces, face);

    ByteWriter out;
    out.Text("G3DM");
    out.Chunk("HEAD", ByteWriter().U32(model.version));
    out.Chunk("COOR", vertices);
    out.Chunk("NORM", normals);
    out.Chunk("TMAP", materials);
    out.Chunk("G3PF", faces);
    return out.Result();
}
