#pragma once

#include "tools/formats/byte_writer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The contents of a G3DM model. The writer checks nothing, so that it can make damaged files too.
struct ModelFile {
    struct Vector {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    struct Material {
        std::string texture;  // a file in the folder of materials, at most 20 characters; needed even if unused
        uint8_t red = 255;    // the colour of faces without texture coordinates
        uint8_t green = 255;
        uint8_t blue = 255;
    };

    // 256 spans the texture, whatever its size, and more repeats it. v = 0 is the bottom row of the picture.
    struct TextureCoord {
        uint16_t u = 0;
        uint16_t v = 0;
    };

    // With the corners a, b and c, the cross product (b - a) x (c - a) points out of the front.
    struct Face {
        uint16_t material = 0;
        std::array<uint16_t, 3> vertices{};
        std::array<uint16_t, 3> normals{};  // a face whose three are the same is stored with one
        std::optional<std::array<TextureCoord, 3>> textureCoords{};
        bool doubleSided = false;
    };

    std::vector<Vector> vertices{};  // in world units; the game takes at most 1500
    std::vector<Vector> normals{};   // at most 1500; one that is longer than 1 catches more light
    std::vector<Material> materials{};
    std::vector<Face> faces{};
    uint32_t version = 7;
};

Bytes WriteModel(const ModelFile& model);
