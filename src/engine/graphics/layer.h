#pragma once

#include "engine/base/memory.h"
#include "engine/base/rect.h"

#include <cstdint>

class CLayerGroup;
struct DrawTarget;

constexpr uint32_t LAYER_INVALIDATE_ON_ORIGIN = 0x08;
constexpr uint32_t LAYER_SIZED_BY_GROUP = 0x20;
constexpr uint32_t LAYER_ORIGIN_FOLLOWS_SCROLL = 0x40;

// Something drawn on a rectangle of a layer group. Output is retained: a layer is drawn again only where it, or
// another layer of its group, has been invalidated. A layer that is destroyed leaves its group, without repainting.
class CLayer : public Pooled {
public:
    explicit CLayer(uint32_t flags = 0) : flags(flags) {}
    CLayer(const CLayer&) = delete;
    CLayer& operator=(const CLayer&) = delete;
    virtual ~CLayer();

    virtual void SetPosition(int32_t newX, int32_t newY);
    virtual void SetSize(int32_t newWidth, int32_t newHeight);
    virtual void SetOrigin(int32_t newX, int32_t newY);

    // Called for each dirty rectangle that the layer meets. The target is in the coordinates of the group.
    virtual void Draw(const DrawTarget& target) = 0;

    // Called once a frame while the layer is visible, before anything is drawn: the last moment to invalidate.
    virtual void Update() {}

    virtual void Invalidate();

    void SetVisible(bool show);
    bool IsVisible() const { return visible; }

    CLayerGroup* GetGroup() const { return group; }
    Rect GetRect() const { return Rect::FromSize(x, y, width, height); }
    int32_t GetX() const { return x; }
    int32_t GetY() const { return y; }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    int32_t GetOriginX() const { return originX; }
    int32_t GetOriginY() const { return originY; }

protected:
    bool dirty = true;  // invalidated as a whole; a subclass that cares clears it in Update
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t originX = 0;  // the point of the content that is shown at the top left
    int32_t originY = 0;

private:
    friend class CLayerGroup;

    uint32_t flags;
    CLayerGroup* group = nullptr;
    bool visible = true;
};
