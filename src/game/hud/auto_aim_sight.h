#pragma once

#include "render3d/layers/rle_image_layer.h"

#include <memory>

class CLayerGroup;
class CockpitFile;
class SKPlayer;

// The crosshairs that show how far the auto-aim reaches, and light up while it holds the target. They are two layers
// of their own below the HUD, and leave their group when they are destroyed.
class AutoAimSight {
public:
    AutoAimSight(CLayerGroup& group, const CockpitFile& cockpit, const SKPlayer& player);

    void Update(const SKPlayer& player);
    void Hide();

private:
    std::unique_ptr<CRleImageLayer> searching;
    std::unique_ptr<CRleImageLayer> holding;
};
