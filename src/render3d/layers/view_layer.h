#pragma once

#include <cstdint>

// A layer of the view into space. Its owner sizes it to the view, and sees to the repainting itself.
template <typename Layer>
class ViewLayer : public Layer {
public:
    using Layer::Layer;

    void SetViewSize(int32_t newWidth, int32_t newHeight)
    {
        this->width = newWidth;
        this->height = newHeight;
    }
};
