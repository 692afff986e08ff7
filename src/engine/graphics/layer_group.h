#pragma once

#include "engine/base/memory.h"
#include "engine/base/z_order_list.h"
#include "engine/graphics/dirty_grid.h"
#include "engine/graphics/layer.h"

#include <memory>

// Layers in z order on a rectangle of a screen, drawn again only where something was invalidated. The group never
// clears its area: the lowest layer is expected to cover it. z is compared unsigned, so a negative z is on top.
//
// A layer handed over as a unique_ptr belongs to the group and goes with it. One handed over by reference stays its
// owner's, and either of the two may be destroyed first.
class CLayerGroup : public Pooled {
public:
    // Every invalidation also reaches the grid of the screen, if there is one.
    explicit CLayerGroup(const Rect& area, CDirtyGrid* screenGrid = nullptr);
    CLayerGroup(const CLayerGroup&) = delete;
    CLayerGroup& operator=(const CLayerGroup&) = delete;
    ~CLayerGroup();

    // The size counts only for a layer with LAYER_SIZED_BY_GROUP.
    void AddLayer(CLayer& layer, int32_t left, int32_t top, int32_t layerWidth, int32_t layerHeight, int32_t z);
    void AddLayerFull(CLayer& layer, int32_t z) { AddLayer(layer, 0, 0, width, height, z); }

    template <typename Layer>
    Layer* AddLayer(std::unique_ptr<Layer> layer, int32_t left, int32_t top, int32_t layerWidth, int32_t layerHeight,
                    int32_t z)
    {
        Layer* added = layer.release();
        Insert(LayerPtr(added, {.owned = true}), Rect::FromSize(left, top, layerWidth, layerHeight), z);
        return added;
    }

    template <typename Layer>
    Layer* AddLayerFull(std::unique_ptr<Layer> layer, int32_t z)
    {
        return AddLayer(std::move(layer), 0, 0, width, height, z);
    }

    // Takes the layer out without repainting its area. The result holds it if it belonged to the group.
    std::unique_ptr<CLayer> RemoveLayer(CLayer& layer);

    // Takes the layer out, deletes it if it belonged to the group, and repaints everything. False if it is not here.
    bool DeleteLayer(CLayer& layer);

    void SetPosition(int32_t newX, int32_t newY);
    void SetSize(int32_t newWidth, int32_t newHeight);
    void SetScroll(int32_t newX, int32_t newY);
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }

    void InvalidateRect(const Rect& area);  // in the coordinates of the group
    void InvalidateAll();

    // Draws what is dirty, which stays dirty until ResetRegion.
    void Render(const DrawTarget& screenTarget);
    void ResetRegion();

private:
    struct DeleteIfOwned {
        void operator()(CLayer* layer) const;

        bool owned;
    };
    using LayerPtr = std::unique_ptr<CLayer, DeleteIfOwned>;

    void Insert(LayerPtr layer, const Rect& area, int32_t z);

    ZOrderList<CLayer, DeleteIfOwned> layers;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    CDirtyGrid grid;
    CDirtyGrid* screenGrid;
};
