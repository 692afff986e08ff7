/*
 * Collects invalidated areas in a grid and repaints them through the layers in list order. Render
 * updates the visible layers, reads the dirty rectangles, then draws each visible layer clipped to
 * them. It does not clear the grid, so ResetRegion has to follow, or the same areas are drawn
 * again. A layer's group pointer is set on insertion and cleared on removal, and invalidation
 * depends on it.
 */
#include "engine/graphics/layer_group.h"

#include "engine/graphics/draw_target.h"

CLayerGroup::CLayerGroup(const Rect& area, CDirtyGrid* screenGrid)
    : x(area.left), y(area.top), width(area.Width()), height(area.Height()), screenGrid(screenGrid)
{
    ResetRegion();
}

// No layer may try to leave the list while it is being emptied.
CLayerGroup::~CLayerGroup()
{
    for (const auto& entry : layers)
        entry.item->group = nullptr;
    layers.DeleteAll();
}

void CLayerGroup::DeleteIfOwned::operator()(CLayer* layer) const
{
    if (owned)
        std::default_delete<CLayer>()(layer);
}

void CLayerGroup::AddLayer(CLayer& layer, int32_t left, int32_t top, int32_t layerWidth, int32_t layerHeight, int32_t z)
{
    Insert(LayerPtr(&layer, {.owned = false}), Rect::FromSize(left, top, layerWidth, layerHeight), z);
}

void CLayerGroup::Insert(LayerPtr layer, const Rect& area, int32_t z)
{
    CLayer& added = layers.Insert(std::move(layer), z);
    // This must precede the setters below, because a layer without a group ignores Invalidate.
    added.group = this;
    added.SetPosition(area.left, area.top);
    if (added.flags & LAYER_SIZED_BY_GROUP)
        added.SetSize(area.Width(), area.Height());
    if (added.flags & LAYER_ORIGIN_FOLLOWS_SCROLL)
        added.SetOrigin(scrollX, scrollY);
    // The setters return early when nothing differs, so a layer already at this position still
    // needs this call.
    added.Invalidate();
}

std::unique_ptr<CLayer> CLayerGroup::RemoveLayer(CLayer& layer)
{
    LayerPtr removed = layers.Remove(&layer);
    if (!removed)
        return nullptr;

    layer.group = nullptr;
    // For a layer that is not owned, `removed` keeps the pointer and its deleter does nothing.
    return std::unique_ptr<CLayer>(removed.get_deleter().owned ? removed.release() : nullptr);
}

bool CLayerGroup::DeleteLayer(CLayer& layer)
{
    if (layer.group != this)
        return false;

    // The discarded result deletes an owned layer here, so `layer` must not be used afterwards.
    RemoveLayer(layer);
    InvalidateAll();
    return true;
}

void CLayerGroup::SetPosition(int32_t newX, int32_t newY)
{
    x = newX;
    y = newY;
    ResetRegion();
}

void CLayerGroup::SetSize(int32_t newWidth, int32_t newHeight)
{
    width = newWidth;
    height = newHeight;
    // Resetting after the loop would wipe out the invalidations that the resized layers make.
    ResetRegion();
    for (const auto& entry : layers) {
        if (entry.item->flags & LAYER_SIZED_BY_GROUP)
            entry.item->SetSize(width, height);
    }
}

void CLayerGroup::SetScroll(int32_t newX, int32_t newY)
{
    scrollX = newX;
    scrollY = newY;
    for (const auto& entry : layers) {
        if (entry.item->flags & LAYER_ORIGIN_FOLLOWS_SCROLL)
            entry.item->SetOrigin(scrollX, scrollY);
    }
}

void CLayerGroup::InvalidateRect(const Rect& area)
{
    grid.AddRect(area);
    if (screenGrid)
        screenGrid->AddRect(area.Shifted(x, y));
}

void CLayerGroup::InvalidateAll()
{
    InvalidateRect({0, 0, width, height});
}

void CLayerGroup::Render(const DrawTarget& screenTarget)
{
    for (int32_t i = 0; i < layers.Count(); ++i) {
        if (layers.At(i).visible)
            layers.At(i).Update();
    }

    RectArray dirtyRects;
    // Read only after every Update, so that what the layers invalidate there is drawn in this same
    // pass.
    grid.GetRects(dirtyRects, {0, 0, width, height});

    DrawTarget target = screenTarget;
    // Moves the origin to the group's corner; the clip moves the opposite way. For a group at
    // (100, 50), screen point (110, 70) becomes (10, 20).
    target.pixels = screenTarget.At(x, y);
    const Rect onScreen = screenTarget.clip.Shifted(-x, -y);
    for (int32_t i = 0; i < layers.Count(); ++i) {
        CLayer& layer = layers.At(i);
        if (!layer.visible)
            continue;

        const Rect area = Intersect(layer.GetRect(), onScreen);
        for (const Rect& dirtyRect : dirtyRects) {
            target.clip = Intersect(area, dirtyRect);
            if (!target.clip.IsEmpty())
                layer.Draw(target);
        }
    }
}

void CLayerGroup::ResetRegion()
{
    grid.Reset(Rect::FromSize(x, y, width, height));
}
