#pragma once

#include "engine/ui/ui_element.h"
#include "engine/ui/ui_pieces.h"

#include <optional>

// The elements that show something or lead somewhere, and change no variable.

// A gap between elements, or an unseen area that a tap follows as a link.
class CUIEmpty final : public CUIElement {
public:
    CUIEmpty(CUIPage& page, UIElementSetup setup, std::u16string link);

    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& event) override;
};

// A picture; with a link, a picture button. It shows the frame that a variable names or, without one, frame 1 while
// it has the focus. Disabled, it shows frame 2.
class CUIBitmap final : public CUIElement {
public:
    struct Source {
        std::u16string imageName{};  // goes before the sprite file
        std::u16string sprName{};
        const int32_t* phase = nullptr;
    };

    CUIBitmap(CUIPage& page, UIElementSetup setup, Source source, std::optional<std::u16string> link = {});

    void Load() override;
    void Unload() override { sprite.reset(); }
    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& event) override;
    void SetImageName(std::u16string_view name) override { source.imageName = name; }

private:
    int32_t FrameToShow() const;

    Source source;
    std::unique_ptr<CSprite> sprite;
};

// An element that has a title.
class CUITitledElement : public CUIElement {
public:
    void SetTitle(std::u16string_view text) override { title.text = text; }
    const std::u16string& GetTitle() const { return title.text; }

protected:
    CUITitledElement(CUIPage& page, UIKind kind, UIElementSetup setup, UILabel title,
                     std::optional<std::u16string> link = {});

    // The frame of the font in which whatever can be chosen is written.
    int32_t ChoiceLook() const { return focused ? 0 : 1; }

    UILabel title;
};

// A paragraph, wrapped at its WIDTH or near the layer's right edge.
class CUIText final : public CUITitledElement {
public:
    CUIText(CUIPage& page, UIElementSetup setup, UILabel title);

    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& /*event*/) override { return {}; }
};

// A title that leads to its link.
class CUIButton final : public CUITitledElement {
public:
    CUIButton(CUIPage& page, UIElementSetup setup, UILabel title, std::u16string link);

    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& event) override;
};
