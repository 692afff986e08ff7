#pragma once

#include "engine/ui/ui_plain_elements.h"

#include <optional>
#include <vector>

// The elements through which the player sets a variable. The variable belongs to the page set.

// A title beside a picture that shows the state of a variable.
class CUIMarkedElement : public CUITitledElement {
public:
    void Load() override { mark.Load(); }
    void Unload() override { mark.Unload(); }

protected:
    CUIMarkedElement(CUIPage& page, UIKind kind, UIElementSetup setup, UILabel title, int32_t& variable, UIPicture mark,
                     std::optional<std::u16string> link = {});

    // The text may be null. Returns where the mark stands.
    Point PaintMarked(CSpriteLayer& layer, std::unique_ptr<CSprite> text, int32_t markFrame, int32_t& runningY);

    int32_t& variable;

private:
    UIPicture mark;
};

// A check box. With a VALUE it is a radio button, and with a STATENUM a switch that cycles through that many states.
class CUICheck final : public CUIMarkedElement {
public:
    struct States {
        static constexpr int32_t Unset = -1;

        int32_t VALUE = Unset;
        int32_t STATENUM = Unset;
    };

    CUICheck(CUIPage& page, UIElementSetup setup, UILabel title, int32_t& variable, States states, UIPicture mark,
             UIPicture focusMark, std::optional<std::u16string> link);

    void Load() override;
    void Unload() override;
    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& event) override;

private:
    int32_t MarkFrame() const;
    int32_t NextValue() const;

    States states;
    UIPicture focusMark;
};

// One line of a list, marked while the variable holds its value.
class CUISelectLine final : public CUIMarkedElement {
public:
    CUISelectLine(CUIPage& page, UIElementSetup setup, UILabel title, int32_t& variable, int32_t value, UIPicture mark);

    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& event) override;

private:
    int32_t value;
};

struct UIOption {
    std::u16string title;
    int32_t value = 0;
    std::u16string imageName;
    bool nextBmp = false;  // choosing it hands the image to the element after the selection
};

// A title followed by one of several options, always at the left margin.
class CUISelection final : public CUITitledElement {
public:
    CUISelection(CUIPage& page, UIElementSetup setup, UILabel title, int32_t& variable);

    void AddOption(UIOption option) { options.push_back(std::move(option)); }
    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& event) override;

private:
    void FollowVariable();
    UIResponse Choose(size_t index);

    int32_t& variable;
    std::vector<UIOption> options;
    size_t current = 0;
};

// A picture with one frame for each value. It only shows the value unless it has a link, which every change reports.
class CUISlider final : public CUIElement {
public:
    CUISlider(CUIPage& page, UIElementSetup setup, int32_t& variable, UIPicture scale, UIPicture focusMark,
              std::optional<std::u16string> link);

    void Load() override;
    void Unload() override;
    void Paint(CSpriteLayer& layer, int32_t& runningY) override;
    UIResponse HandleEvent(const UIEvent& event) override;

private:
    std::optional<int32_t> ValueAfter(const UIEvent& event) const;

    int32_t& variable;
    UIPicture scale;
    UIPicture focusMark;
};
