#pragma once

#include "engine/screens/input.h"

#include <cstdint>

class CSprite;
class CSpriteLayer;

// How far a selection bar starts above the text that it highlights.
constexpr int32_t BarRise = 3;
constexpr int32_t SmallTextBarRise = 4;

// -1 for the up key, 1 for the down key, else 0.
constexpr int32_t RowStepOf(GameKey key)
{
    return key == GameKey::Up ? -1 : key == GameKey::Down ? 1 : 0;
}

// Moves a row by such a step, around the ends of its list. Tells whether it went around.
constexpr bool StepRow(int32_t& row, int32_t step, int32_t rowCount)
{
    const int32_t next = row + step;
    row = (next + rowCount) % rowCount;
    return row != next;
}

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
    void HeadFor(int32_t y, bool jump) { jump ? JumpTo(y) : SetTarget(y); }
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
