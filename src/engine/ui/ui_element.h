#pragma once

#include "engine/base/memory.h"
#include "engine/base/rect.h"
#include "engine/ui/ui_event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CSprite;
class CSpriteLayer;
class CUIPage;

enum class UIAlign { Left = 1, Center, Right, Justify };

enum class UIKind { Select = 0, Bitmap = 1, Button = 2, Check = 3, Empty = 4, Text = 6, Slider = 7 };

// What a UI file may say about an element of any kind.
struct UIElementSetup {
    static constexpr int32_t Automatic = -1;

    std::u16string objectName;
    UIAlign align = UIAlign::Left;
    int32_t X = Automatic;  // any other negative X or Y counts from the layer's right or bottom edge
    int32_t Y = Automatic;
    int32_t Z = 0;
    int32_t WIDTH = Automatic;
    int32_t HEIGHT = Automatic;
    bool noHeight = false;  // the next element starts where this one does
    bool keyFocusable = true;
};

// One item of a page, which owns it. It has no lasting place on screen: at every paint it measures itself, takes its
// place below the elements before it, and hands fresh sprites to the layer.
class CUIElement : public Pooled {
public:
    CUIElement(CUIPage& page, UIKind kind, UIElementSetup setup, std::optional<std::u16string> link);
    CUIElement(const CUIElement&) = delete;
    CUIElement& operator=(const CUIElement&) = delete;
    virtual ~CUIElement() = default;

    // An element holds its pictures only while its page is the current one.
    virtual void Load() {}
    virtual void Unload() {}

    virtual void Paint(CSpriteLayer& layer, int32_t& runningY) = 0;
    virtual UIResponse HandleEvent(const UIEvent& event) = 0;

    // Shows at the next paint. An element without a title ignores it.
    virtual void SetTitle(std::u16string_view /*title*/) {}

    // Shows once the page is loaded again. Only a bitmap heeds it.
    virtual void SetImageName(std::u16string_view /*name*/) {}

    // Where the element leads; empty if nowhere.
    std::u16string GetLink() const { return link.value_or(u""); }

    const UIElementSetup& GetSetup() const { return setup; }
    const Rect& GetBox() const { return box; }
    bool IsFocused() const { return focused; }
    void SetEnabled(bool enable) { enabled = enable; }
    void SetVisible(bool show) { visible = show; }

protected:
    static constexpr int32_t SideMargin = 5;
    static constexpr int32_t LineMargin = 1;  // above and below

    // Sets the box of an element of this size and moves the running y past it.
    void Layout(const CSpriteLayer& layer, int32_t width, int32_t height, int32_t& runningY);

    // Lays out an element that is one sprite, and adds that to the layer.
    void PaintSprite(CSpriteLayer& layer, std::unique_ptr<CSprite> sprite, int32_t& runningY);

    UIResponse FollowLink() const { return {UI_RESULT_LINK, GetLink()}; }

    // The answer of an element that can take the focus to whatever does not work it.
    static UIResponse OfferFocus(const UIEvent& event);

    CUIPage& page;
    const UIKind kind;
    const UIElementSetup setup;
    const std::optional<std::u16string> link;
    Rect box;  // as of the last paint; what the stylus hits
    bool focused = false;
    bool enabled = true;
    bool visible = true;

private:
    friend class CUIPage;

    int32_t LeftEdge(int32_t layerWidth, int32_t width) const;
};
