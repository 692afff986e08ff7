#pragma once

#include "engine/base/ptr_array.h"
#include "engine/graphics/image.h"
#include "engine/ui/ui_element.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One page of a page set: a background and elements, which are painted and walked by the keys in the order of their
// addition. It keeps the focus and routes events. Its pictures are held only between Load and Unload.
class CUIPage : public Pooled {
public:
    // The elements that game keys 8 and 9 activate. They never take the focus from the keys.
    static constexpr int32_t FirstHotKey = 1;
    static constexpr int32_t SecondHotKey = 2;

    explicit CUIPage(std::u16string_view name) : name(name) {}

    void SetBackground(std::u16string_view newImageName);  // empty for none
    void AddElement(std::unique_ptr<CUIElement> element, int32_t hotKeys);

    void Load();  // leaves the page without a focus
    void Unload();
    void InitFocus();
    void Paint(CSpriteLayer& layer);
    UIResponse HandleEvent(const UIEvent& event);

    // Stores the value and tells every element.
    void SetVariable(int32_t& variable, int32_t value);

    CUIElement* FindElement(std::u16string_view objectName) const;  // in any case
    int32_t CountElements(UIKind kind) const;
    const PtrArray<CUIElement>& GetElements() const { return elements; }
    const std::u16string& GetName() const { return name; }
    bool HasFocus() const { return focus != NoFocus; }

private:
    static constexpr int32_t NoFocus = -1;

    static bool AcceptsFocus(CUIElement& element);
    static bool IsHit(const CUIElement& element, Point point);
    bool AcceptsKeyFocus(CUIElement& element) const;

    UIResponse HandleKey(GameKey key);
    UIResponse HandleTap(const UIEvent& tap);
    UIResponse HandleHover(Point point);
    UIResponse Ask(CUIElement& element, const UIEvent& event);
    int32_t FocusStepOf(GameKey key) const;
    int32_t FindNextFocus(int32_t step) const;
    UIResponse MoveFocus(int32_t index);

    std::u16string name;
    std::u16string imageName;
    ImageRef background;
    PtrArray<CUIElement> elements;
    int32_t focus = 0;
    CUIElement* hotKey1 = nullptr;
    CUIElement* hotKey2 = nullptr;
};
