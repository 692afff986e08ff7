/*
 * Shows page variables as marks, texts or picture frames and changes them on input. Each element
 * holds a reference to its variable, which must outlive it, and reads it afresh at every paint, so
 * elements that share a variable agree without telling each other. Painting also sets the box,
 * which the slider needs to turn a tap into a value. Handlers write the new value first and then
 * answer with a link, an image for the next element or a plain result; events that do not work the
 * element mostly go to OfferFocus.
 */
#include "engine/ui/ui_choice_elements.h"

#include "engine/graphics/sprite_layer.h"
#include "engine/ui/ui_page.h"

#include <algorithm>

namespace {

constexpr int32_t MarkGap = 2;
constexpr int32_t OptionGap = 10;

// Two sprites side by side, the shorter one centred on the taller. Either may be null.
class SpritePair {
public:
    // The gap counts only between two sprites. Widths of 16 and 40 with a gap of 2 put the second
    // at 18 and make the pair 58 wide; without the first, the second stands at 0 and the width is
    // 40.
    SpritePair(std::unique_ptr<CSprite> first, std::unique_ptr<CSprite> second, int32_t gap)
        : secondOffset((first ? first->GetWidth() : 0) + (first && second ? gap : 0)),
          width(secondOffset + (second ? second->GetWidth() : 0)),
          height(std::max(first ? first->GetHeight() : 0, second ? second->GetHeight() : 0)), first(std::move(first)),
          second(std::move(second))
    {}

    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }

    // Gives the sprites away, so it can be called once, on a pair that is no longer needed. The
    // sizes remain valid.
    void AddTo(CSpriteLayer& layer, const Rect& box, int32_t z) &&
    {
        const auto add = [&](std::unique_ptr<CSprite> sprite, int32_t left) {
            if (!sprite)
                return;
            // Centres on the taller sprite: beside one of height 20, one of height 12 starts 4
            // pixels lower.
            const int32_t top = box.top + (height - sprite->GetHeight()) / 2;
            layer.AddSprite(std::move(sprite), left, top, z);
        };
        add(std::move(first), box.left);
        add(std::move(second), box.left + secondOffset);
    }

private:
    // The three sizes must stay declared before the sprites. Members are initialised in the order
    // of declaration, and the sizes are measured on the constructor's parameters, which are null
    // once they have been moved into the sprites below.
    int32_t secondOffset;
    int32_t width;
    int32_t height;
    std::unique_ptr<CSprite> first;
    std::unique_ptr<CSprite> second;
};

}  // namespace

CUIMarkedElement::CUIMarkedElement(CUIPage& page, UIKind kind, UIElementSetup setup, UILabel title, int32_t& variable,
                                   UIPicture mark, std::optional<std::u16string> link)
    : CUITitledElement(page, kind, std::move(setup), std::move(title), std::move(link)), variable(variable),
      mark(std::move(mark))
{}

Point CUIMarkedElement::PaintMarked(CSpriteLayer& layer, std::unique_ptr<CSprite> text, int32_t markFrame,
                                    int32_t& runningY)
{
    auto picture = mark.Copy(markFrame);
    // Noted before the picture is moved away, since its place is known only after AddTo. The
    // caller needs that place to put a focus mark on it. Without a picture the corner of the box
    // stands in.
    const CSprite* placed = picture.get();
    // A right-aligned element has its mark to the right of the text, any other to the left.
    SpritePair pair = setup.align == UIAlign::Right ? SpritePair(std::move(text), std::move(picture), MarkGap)
                                                    : SpritePair(std::move(picture), std::move(text), MarkGap);
    Layout(layer, pair.GetWidth(), pair.GetHeight(), runningY);
    std::move(pair).AddTo(layer, box, setup.Z);
    return placed ? Point{placed->GetX(), placed->GetY()} : Point{box.left, box.top};
}

CUICheck::CUICheck(CUIPage& page, UIElementSetup setup, UILabel title, int32_t& variable, States states, UIPicture mark,
                   UIPicture focusMark, std::optional<std::u16string> link)
    : CUIMarkedElement(page, UIKind::Check, std::move(setup), std::move(title), variable, std::move(mark),
                       std::move(link)),
      states(states), focusMark(std::move(focusMark))
{}

void CUICheck::Load()
{
    CUIMarkedElement::Load();
    focusMark.Load();
}

void CUICheck::Unload()
{
    CUIMarkedElement::Unload();
    focusMark.Unload();
}

void CUICheck::Paint(CSpriteLayer& layer, int32_t& runningY)
{
    // A check box takes the font's two looks the other way round.
    auto text = title.text.empty() ? nullptr : title.Render(focused ? 1 : 0, layer.GetWidth());
    const Point markAt = PaintMarked(layer, std::move(text), MarkFrame(), runningY);
    if (focused && focusMark.IsLoaded())
        layer.AddSprite(focusMark.Copy(), markAt.x, markAt.y, setup.Z);
}

// STATENUM takes precedence over VALUE, here as in NextValue, and makes the variable itself the
// frame number. Otherwise frame 1 is the checked look: with a VALUE of 3 it shows while the
// variable is 3, and without a VALUE while it is not 0.
int32_t CUICheck::MarkFrame() const
{
    if (states.STATENUM != States::Unset)
        return variable;
    const bool checked = states.VALUE != States::Unset ? variable == states.VALUE : variable != 0;
    return checked ? 1 : 0;
}

// With a STATENUM of 3 the values run 0, 1, 2 and back to 0. A radio button yields its VALUE even
// if it is already chosen, so activating it again does not clear it. A plain box turns any value
// but 0 into 0, and 0 into 1.
int32_t CUICheck::NextValue() const
{
    if (states.STATENUM != States::Unset)
        return variable + 1 < states.STATENUM ? variable + 1 : 0;
    if (states.VALUE != States::Unset)
        return states.VALUE;
    return variable != 0 ? 0 : 1;
}

UIResponse CUICheck::HandleEvent(const UIEvent& event)
{
    // Left and Right both do the same as an activation, so a switch with several states goes
    // forward on either key.
    if (!event.IsActivation() && !event.IsKey(GameKey::Left) && !event.IsKey(GameKey::Right))
        return OfferFocus(event);

    page.SetVariable(variable, NextValue());
    return link ? FollowLink() : UIResponse{UI_RESULT_HANDLED};
}

CUISelectLine::CUISelectLine(CUIPage& page, UIElementSetup setup, UILabel title, int32_t& variable, int32_t value,
                             UIPicture mark)
    : CUIMarkedElement(page, UIKind::Select, std::move(setup), std::move(title), variable, std::move(mark)),
      value(value)
{}

void CUISelectLine::Paint(CSpriteLayer& layer, int32_t& runningY)
{
    PaintMarked(layer, title.Render(ChoiceLook(), layer.GetWidth()), variable == value ? 1 : 0, runningY);
}

UIResponse CUISelectLine::HandleEvent(const UIEvent& event)
{
    if (!event.IsActivation())
        return OfferFocus(event);

    // The other lines on this variable need no notice, as each compares it with its own value when
    // it is painted.
    variable = value;
    return {UI_RESULT_HANDLED};
}

CUISelection::CUISelection(CUIPage& page, UIElementSetup setup, UILabel title, int32_t& variable)
    : CUITitledElement(page, UIKind::Select, std::move(setup), std::move(title)), variable(variable)
{}

// The first option with the variable's value wins. If none has it, the current option stays, so
// the text shown may then not match the variable.
void CUISelection::FollowVariable()
{
    const auto chosen = [this](const UIOption& option) { return option.value == variable; };
    if (const auto found = std::find_if(options.begin(), options.end(), chosen); found != options.end())
        current = static_cast<size_t>(found - options.begin());
}

void CUISelection::Paint(CSpriteLayer& layer, int32_t& runningY)
{
    FollowVariable();
    const auto render = [&](const UILabel& label) { return label.Render(ChoiceLook(), layer.GetWidth()); };
    // The test for an empty list also guards the index, as current is 0 even without options.
    SpritePair pair(render(title), options.empty() ? nullptr : render({options[current].title, title.font}), OptionGap);
    // Placed here and not by Layout, so the X, Y, alignment and noHeight of the setup have no
    // effect on a selection.
    box = Rect::FromSize(SideMargin, runningY + LineMargin, pair.GetWidth(), pair.GetHeight());
    std::move(pair).AddTo(layer, box, setup.Z);
    runningY = box.bottom + LineMargin;
}

UIResponse CUISelection::HandleEvent(const UIEvent& event)
{
    // Must come before the steps below, which divide by the number of options.
    if (options.empty())
        return {};
    if (event.IsKey(GameKey::Right))
        return Choose((current + 1) % options.size());
    // A tap steps back like Left. The size is added first because current is unsigned: with 3
    // options, going back from 0 gives (0 + 3 - 1) % 3 = 2.
    if (event.IsKey(GameKey::Left) || event.code == UI_EVENT_TAP)
        return Choose((current + options.size() - 1) % options.size());
    return OfferFocus(event);
}

UIResponse CUISelection::Choose(size_t index)
{
    // The index is set along with the variable, so that a second key before the next paint goes on
    // from the new option.
    current = index;
    const UIOption& option = options[current];
    variable = option.value;
    return option.nextBmp ? UIResponse{UI_RESULT_NEXT_IMAGE, option.imageName} : UIResponse{UI_RESULT_HANDLED};
}

CUISlider::CUISlider(CUIPage& page, UIElementSetup setup, int32_t& variable, UIPicture scale, UIPicture focusMark,
                     std::optional<std::u16string> link)
    : CUIElement(page, UIKind::Slider, std::move(setup), std::move(link)), variable(variable), scale(std::move(scale)),
      focusMark(std::move(focusMark))
{}

void CUISlider::Load()
{
    scale.Load();
    focusMark.Load();
}

void CUISlider::Unload()
{
    scale.Unload();
    focusMark.Unload();
}

void CUISlider::Paint(CSpriteLayer& layer, int32_t& runningY)
{
    // An unloaded scale takes no room: the running y stays, and the next element moves up.
    if (!scale.IsLoaded())
        return;

    // The variable is the frame number. This call also sets the box, which the focus mark below
    // relies on.
    PaintSprite(layer, scale.Copy(variable), runningY);
    if (focused && focusMark.IsLoaded())
        layer.AddSprite(focusMark.Copy(), box.left, box.top, setup.Z);
}

UIResponse CUISlider::HandleEvent(const UIEvent& event)
{
    if (!link || !scale.IsLoaded())
        return {};

    const auto value = ValueAfter(event);
    if (!value)
        return OfferFocus(event);

    page.SetVariable(variable, *value);
    return FollowLink();
}

// Gives no value if the event does not work the slider. A tap is scaled by its place in the box of
// the last paint: with 5 frames on 100 pixels, a tap 50 pixels in gives 5 * 50 / 100 = 2, and one
// at 99 gives 4. An empty box is ruled out before the division. The keys wrap round: Left from 0
// leads to the last frame, and Right or Enter from the last to 0.
std::optional<int32_t> CUISlider::ValueAfter(const UIEvent& event) const
{
    const int32_t frames = scale.GetFrameCount();
    if (event.code == UI_EVENT_TAP && !box.IsEmpty())
        return frames * (event.point.x - box.left) / box.Width();
    if (event.IsKey(GameKey::Left))
        return variable > 0 ? variable - 1 : frames - 1;
    if (event.IsKey(GameKey::Right) || event.IsKey(GameKey::Enter))
        return (variable + 1) % frames;  // NOLINT(clang-analyzer-core.DivideZero): a loaded sprite has a frame
    return std::nullopt;
}
