#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"

// The missions that the pilot has reached, in a window that scrolls under the selection bar. The page keeps the window
// and the mission from the moment one is chosen, and opens on them again.
class ReplayPage final : public MenuPage {
public:
    explicit ReplayPage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("REPLAY"));

    void EnterReplayPage();
    void LeaveReplayPage();
    void ReplayPageTick();
    void ReplayPageKey(GameKey key);
    void ReplayPageStylus(StylusEvent event, Point point);
    void OnPilotSelected() override { ReplayKeptTop = ReplayKeptChosen = 0; }

private:
    void OnTap(Point point);
    void ListTap(int32_t y);

    void FillReplayList();
    // A step is one mission: -1 up or 1 down.
    void MoveChoice(int32_t step);
    bool CanScroll(int32_t step) const;
    void ScrollByArrow(int32_t step);
    void Choose();

    int32_t ReplayBarY() const { return ReplaySelection.GetY(); }
    int32_t ReplayBarTargetY() const { return FirstBarY + ReplayRow * RowStep; }
    bool ReplayBarMoving() const { return ReplayBarY() != ReplayBarTargetY(); }
    int32_t ReplayScroll() const { return ReplayListLayer.GetOriginY(); }
    int32_t ReplayScrollTarget() const { return ReplayTop * RowStep; }
    bool ReplayScrolling() const { return ReplayScroll() != ReplayScrollTarget(); }
    bool IsStill() const { return !ReplayBarMoving() && !ReplayScrolling(); }

    Rect ListArea;
    int32_t TopMargin;
    int32_t FirstBarY;
    int32_t RowStep;     // above 0
    int32_t WindowRows;  // above 0
    int32_t Speed;

    CSpriteLayer ReplayLayer;
    CSpriteLayer ReplayListLayer;
    CSprite* DownArrow;
    CSprite* UpArrow;
    SelectionBar ReplaySelection;

    int32_t ReplayLast = 0;     // the last mission that may be chosen
    int32_t ReplayTop = 0;      // the first one in the window
    int32_t ReplayRow = 0;      // of the window, highlighted
    int32_t ReplayLastRow = 0;  // of the window
    int32_t HeldArrow = 0;      // the step of the arrow that the stylus holds down
    int32_t ReplayKeptTop = 0;
    int32_t ReplayKeptChosen = 0;
};
