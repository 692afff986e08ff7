#pragma once

#include "engine/graphics/layer.h"
#include "render3d/layers/view_layer.h"
#include "render3d/scene/scene.h"

#include <memory>

// Owns a scene, becomes its owner layer and renders it. It relies on a background layer beneath it to clear the depth
// buffer and to keep the view dirty.
class CSceneLayer final : public ViewLayer<CLayer> {
public:
    explicit CSceneLayer(std::unique_ptr<G3DScene> shown)
        : ViewLayer(LAYER_INVALIDATE_ON_ORIGIN), scene(std::move(shown))
    {
        scene->SetOwnerLayer(this);
    }

    void Draw(const DrawTarget& target) override { scene->Render(target); }

private:
    std::unique_ptr<G3DScene> scene;
};
