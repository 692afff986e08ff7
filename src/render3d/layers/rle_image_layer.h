#pragma once

#include "engine/base/buffer.h"
#include "engine/graphics/layer.h"
#include "engine/graphics/pixel.h"
#include "render3d/layers/view_layer.h"

#include <cstdint>
#include <span>
#include <string_view>

// An overlay such as the cockpit's struts, kept as runs so that its transparent parts cost nothing.
class CRleImageLayer final : public ViewLayer<CLayer> {
public:
    // The layer takes the size of the image. A missing image is fatal.
    CRleImageLayer(std::u16string_view imageName, int32_t imageX, int32_t imageY);

    // The layer stays where its image is, wherever its group would put it.
    void SetPosition(int32_t /*newX*/, int32_t /*newY*/) override {}

    void Draw(const DrawTarget& target) override;

private:
    void DrawRun(const DrawTarget& target, int32_t position, std::span<const Pixel> pixels) const;

    Buffer<uint16_t> runs;
    int32_t imageWidth = 0;
};
