/*
 * Holds a layer's rectangle, origin and visibility, and passes what changes on to its group as
 * dirty area.
 */
#include "engine/graphics/layer.h"

#include "engine/graphics/layer_group.h"

// The group must not delete what is already being destroyed.
CLayer::~CLayer()
{
    if (group)
        static_cast<void>(group->RemoveLayer(*this).release());
}

void CLayer::SetPosition(int32_t newX, int32_t newY)
{
    if (newX == x && newY == y)
        return;

    // Both the rectangle being left and the one being entered need repainting, or the old picture
    // would stay behind.
    Invalidate();
    x = newX;
    y = newY;
    Invalidate();
}

void CLayer::SetSize(int32_t newWidth, int32_t newHeight)
{
    if (newWidth == width && newHeight == height)
        return;

    Invalidate();
    width = newWidth;
    height = newHeight;
    Invalidate();
}

void CLayer::SetOrigin(int32_t newX, int32_t newY)
{
    if (newX == originX && newY == originY)
        return;

    originX = newX;
    originY = newY;
    if (flags & LAYER_INVALIDATE_ON_ORIGIN)
        Invalidate();
}

void CLayer::Invalidate()
{
    if (!group)
        return;

    group->InvalidateRect(GetRect());
    dirty = true;
}

void CLayer::SetVisible(bool show)
{
    if (show == visible)
        return;

    // Invalidate does not look at visible, so one call serves both showing and hiding.
    Invalidate();
    visible = show;
}
