#pragma once

#include <cstdint>

class CSprite;
class CSpriteLayer;

// The bar that glides to the highlighted row of a list, and the animated arrow that may ride on it. Its sprites go
// with it, so it must go before its layer is cleared or destroyed.
class SelectionBar {
public:
    // The speed is in pixels per tick. The bar comes to rest exactly only on rows that are whole steps apart.
    SelectionBar(CSpriteLayer& layer, int32_t y, int32_t speed, int32_t z = 100);
    SelectionBar(const SelectionBar&) = delete;
    SelectionBar& operator=(const SelectionBar&) = delete;
    ~SelectionBar();

    // From the first tick on the arrow keeps `drop` pixels below the top of the bar.
    void AddArrow(int32_t x, int32_t z = 0, int32_t drop = 0);

    void SetTarget(int32_t y) { targetY = y; }
    void MoveTo(int32_t y);  // at once, keeping the target
    void JumpTo(int32_t y);  // at once, to stay
    void SetShown(bool shown);

    void Tick();  // the two below
    void Glide();
    void UpdateArrow();

    int32_t GetY() const;
    int32_t GetTarget() const { return targetY; }

private:
    CSpriteLayer& layer;
    CSprite* bar;
    CSprite* arrow = nullptr;
    int32_t speed;
    int32_t targetY;
    int32_t arrowDrop = 0;
};
