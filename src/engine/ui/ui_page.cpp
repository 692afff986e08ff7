/*
 * Routes input to the elements of one page and keeps track of which of them has the focus.
 * HandleEvent splits into keys, taps and hovering; these find an element by focus, hot key or
 * position and let it answer, and Ask carries out the one answer that concerns the page itself.
 * The focus index and the elements' focused flags belong together, so MoveFocus changes both. Load
 * leaves no focus, so keys do nothing until InitFocus or a hovering stylus sets one.
 */
#include "engine/ui/ui_page.h"

#include "engine/base/strings.h"
#include "engine/graphics/image_cache.h"
#include "engine/graphics/sprite_layer.h"

#include <utility>

// Drops the present picture and only notes the name; the new one is fetched by the next Load.
void CUIPage::SetBackground(std::u16string_view newImageName)
{
    background.reset();
    imageName = newImageName;
}

// The hot keys are bits, so 3 claims both. When several elements claim the same key, the last one
// added keeps it.
void CUIPage::AddElement(std::unique_ptr<CUIElement> element, int32_t hotKeys)
{
    CUIElement& added = elements.Append(std::move(element));
    if (hotKeys & FirstHotKey)
        hotKey1 = &added;
    if (hotKeys & SecondHotKey)
        hotKey2 = &added;
}

void CUIPage::Load()
{
    if (!imageName.empty())
        background = g_ImageCache->Require(imageName, COLORCORRECT);
    for (CUIElement& element : elements) {
        element.focused = false;
        element.Load();
    }
    focus = NoFocus;
}

void CUIPage::Unload()
{
    background.reset();
    for (CUIElement& element : elements)
        element.Unload();
}

void CUIPage::InitFocus()
{
    for (CUIElement& element : elements)
        element.focused = false;

    // When nothing can take the focus, keys go to the first element, though it is not marked.
    CUIElement* first = elements.Find([this](CUIElement& element) { return AcceptsKeyFocus(element); });
    focus = first ? elements.IndexOf(first) : 0;
    if (first)
        first->focused = true;
}

void CUIPage::Paint(CSpriteLayer& layer)
{
    if (background) {
        auto sprite = std::make_unique<CSprite>();
        sprite->SetImage(background);
        layer.AddSprite(std::move(sprite), 0, 0, 0);
    }

    // Passed by reference from element to element, so that each can move it on by the room it
    // takes. An empty element with Y=40 and HEIGHT=20 leaves 60 for the next one without a Y. A
    // hidden element is skipped before its Y is read, so it takes no room at all.
    int32_t runningY = 0;
    for (CUIElement& element : elements) {
        if (!element.visible)
            continue;
        if (element.setup.Y != UIElementSetup::Automatic)
            runningY = element.setup.Y;
        element.Paint(layer, runningY);
    }
}

UIResponse CUIPage::HandleEvent(const UIEvent& event)
{
    // InitFocus sets the focus to 0 even on a page without elements, so this test must come before
    // HandleKey uses it as an index.
    if (elements.IsEmpty())
        return {};

    switch (event.code) {
    case UI_EVENT_KEY: return HandleKey(event.key);
    case UI_EVENT_TAP: return HandleTap(event);
    case UI_EVENT_HOVER: return HandleHover(event.point);
    case UI_EVENT_RELEASE: return HasFocus() ? MoveFocus(NoFocus) : UIResponse{};
    default: return {};
    }
}

UIResponse CUIPage::HandleKey(GameKey key)
{
    // Without a focus, even the hot keys do nothing.
    if (!HasFocus())
        return {};

    // When no element can take the focus, the key is not used up here but goes on to the focused
    // element below.
    if (const int32_t step = FocusStepOf(key); step != 0) {
        if (const int32_t next = FindNextFocus(step); next != NoFocus)
            return MoveFocus(next);
    }
    // The element gets Enter in place of the key that was pressed, because that is the key
    // IsActivation accepts.
    if (CUIElement* hotKey = key == GameKey::Button1 ? hotKey1 : key == GameKey::Button2 ? hotKey2 : nullptr)
        return Ask(*hotKey, UIEvent::Key(GameKey::Enter));
    return Ask(elements.At(focus), UIEvent::Key(key));
}

UIResponse CUIPage::HandleTap(const UIEvent& tap)
{
    // Boxes may overlap: an element that ignores the tap lets it through to the next one hit, in
    // page order.
    for (CUIElement& element : elements) {
        if (!IsHit(element, tap.point))
            continue;
        if (UIResponse response = Ask(element, tap); response.result != UI_RESULT_IGNORED)
            return response;
    }
    return {};
}

UIResponse CUIPage::HandleHover(Point point)
{
    // This asks AcceptsFocus, not AcceptsKeyFocus, so the stylus can focus an element that has a
    // hot key. Where nothing takes the focus, the index is NoFocus and the old focus is dropped.
    const auto takesFocus = [point](CUIElement& element) { return IsHit(element, point) && AcceptsFocus(element); };
    const CUIElement* hovered = elements.Find(takesFocus);
    const int32_t index = hovered ? elements.IndexOf(hovered) : NoFocus;
    return index == focus ? UIResponse{} : MoveFocus(index);
}

UIResponse CUIPage::Ask(CUIElement& element, const UIEvent& event)
{
    UIResponse response = element.HandleEvent(event);
    if (response.result != UI_RESULT_NEXT_IMAGE)
        return response;

    if (const int32_t next = elements.IndexOf(&element) + 1; elements.HasIndex(next))
        elements.At(next).SetImageName(response.link);
    // A new image name takes effect only when the element loads again, so the whole page is
    // reloaded, which also clears the focus.
    Unload();
    Load();
    return {UI_RESULT_HANDLED};
}

// Bitmaps may stand side by side, so from one of them left and right move the focus too.
int32_t CUIPage::FocusStepOf(GameKey key) const
{
    const bool sideways = elements.At(focus).kind == UIKind::Bitmap;
    if (key == GameKey::Up || (sideways && key == GameKey::Left))
        return -1;
    return key == GameKey::Down || (sideways && key == GameKey::Right) ? 1 : 0;
}

int32_t CUIPage::FindNextFocus(int32_t step) const
{
    const int32_t count = elements.Count();
    for (int32_t distance = 1; distance <= count; ++distance) {
        // Adding the count keeps the dividend from going negative: with 5 elements and the focus
        // on 0, a step of -1 gives (0 - 1 + 5) % 5 = 4. The last distance leads back to the
        // focused element itself.
        const int32_t index = (focus + step * distance + count) % count;
        if (AcceptsKeyFocus(elements.At(index)))
            return index;
    }
    return NoFocus;
}

UIResponse CUIPage::MoveFocus(int32_t index)
{
    if (HasFocus()) {
        // The flag is cleared first, so the element is already unfocused when it learns of the
        // loss.
        elements.At(focus).focused = false;
        elements.At(focus).HandleEvent({UI_EVENT_FOCUS_LOST});
    }
    focus = index;
    if (HasFocus())
        elements.At(focus).focused = true;
    return {UI_RESULT_FOCUS_MOVED};
}

// The element itself is asked last, through an event, so its answer can depend on its state, such
// as whether a bitmap has a link. KEYFOCUS=0 shuts out the stylus as well as the keys.
bool CUIPage::AcceptsFocus(CUIElement& element)
{
    return element.visible && element.enabled && element.setup.keyFocusable &&
           element.HandleEvent({UI_EVENT_QUERY_FOCUS}).result == UI_RESULT_HANDLED;
}

bool CUIPage::AcceptsKeyFocus(CUIElement& element) const
{
    return &element != hotKey1 && &element != hotKey2 && AcceptsFocus(element);
}

// The edges of the box don't count.
bool CUIPage::IsHit(const CUIElement& element, Point point)
{
    // With left at 10 and right at 20, an x from 11 to 19 is a hit.
    const Rect& box = element.box;
    return element.visible && element.enabled && point.x > box.left && point.x < box.right && point.y > box.top &&
           point.y < box.bottom;
}

// Bitmaps recognize their variable by its address, so the caller must pass the integer itself and
// not a copy. The elements' answers are dropped.
void CUIPage::SetVariable(int32_t& variable, int32_t value)
{
    variable = value;
    for (CUIElement& element : elements)
        element.HandleEvent({.code = UI_EVENT_VAR_CHANGED, .variable = &variable});
}

CUIElement* CUIPage::FindElement(std::u16string_view objectName) const
{
    return elements.Find([objectName](const CUIElement& element) {
        // An empty name must not match, or it would find an element that has no object name.
        return !objectName.empty() && EqualsNoCase(element.setup.objectName, objectName);
    });
}

int32_t CUIPage::CountElements(UIKind kind) const
{
    int32_t count = 0;
    for (const CUIElement& element : elements)
        count += element.kind == kind ? 1 : 0;
    return count;
}
