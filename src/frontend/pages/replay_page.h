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

    void Enter() override;
    void Leave() override;
    void Tick() override;
    void OnPilotSelected() override { ReplayKeptTop = ReplayKeptChosen = 0; }
    void OnStylus(StylusEvent event, Point point) override;

private:
    void OnPress(GameKey key) override;
    void OnTap(Point point) override;
    void ListTap(int32_t y);

    void FillReplayList();
    // A step is one mission: -1 up or 1 down.
    void MoveChoice(int32_t step);
    bool CanScroll(int32_t step) const;
    void ScrollByArrow(int32_t step);
    void Choose();

    int32_t BarTargetY() const { return firstBarY + ReplayRow * rowStep; }
    int32_t ScrollTarget() const { return ReplayTop * rowStep; }
    bool IsScrolling() const { return ReplayListLayer.GetOriginY() != ScrollTarget(); }
    bool IsStill() const { return selection.GetY() == BarTargetY() && !IsScrolling(); }

    Rect listArea;
    int32_t topMargin;
    int32_t firstBarY;
    // These three are above 0.
    int32_t rowStep;
    int32_t windowRows;
    int32_t speed;

    CSpriteLayer ReplayLayer;
    CSpriteLayer ReplayListLayer;
    CSprite* downArrow;
    CSprite* upArrow;
    SelectionBar selection;

    int32_t ReplayLast = 0;     // the last mission that may be chosen
    int32_t ReplayTop = 0;      // the first one in the window
    int32_t ReplayRow = 0;      // of the window, highlighted
    int32_t ReplayLastRow = 0;  // of the window
    int32_t heldArrow = 0;      // the step of the arrow that the stylus holds down
    int32_t ReplayKeptTop = 0;
    int32_t ReplayKeptChosen = 0;
};
