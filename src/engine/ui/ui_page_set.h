#pragma once

#include "engine/base/ptr_array.h"
#include "engine/graphics/font.h"
#include "engine/ui/ui_page.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A named value that elements read and write, or a named text.
struct UIVariable : Pooled {
    std::u16string name;
    int32_t value = 0;
    std::optional<std::u16string> text;
};

// A small menu system read from a UI file: named pages of elements, of which one is current, and the fonts and
// variables that they share. It paints into a sprite layer that it does not own and that holds nothing else. Input
// never repaints: the screen calls Draw when the result asks for it. All names match without regard to case.
class CUIPageSet : public Pooled {
public:
    explicit CUIPageSet(CSpriteLayer& layer) : layer(layer) {}
    CUIPageSet(CSpriteLayer& layer, std::u16string_view fileName);  // loaded and active

    // A missing file is fatal.
    void Load(std::u16string_view fileName);

    // Takes and drops the pictures of the current page.
    void Activate();
    void Deactivate();

    void ResetFocus();
    void Draw();

    // A link that names a page has been followed by the time it is reported.
    UIResponse HandleInput(const UIEvent& event);

    // Does nothing for an unknown name. The new page has no focus.
    void GoToPage(std::u16string_view name);

    std::optional<int32_t> FindPage(std::u16string_view name) const;
    CUIPage* GetPage(int32_t index) const { return pages.HasIndex(index) ? &pages.At(index) : nullptr; }
    CUIPage* GetCurrentPage() const { return GetPage(current); }  // null without pages
    int32_t GetCurrentIndex() const { return current; }
    bool HasFocus() const { return GetCurrentPage() && GetCurrentPage()->HasFocus(); }
    CUIElement* FindElement(std::u16string_view objectName) const;

    CFont& GetFont(std::u16string_view name);

    UIVariable* FindVariable(std::u16string_view name) const;
    int32_t GetVar(std::u16string_view name) const;  // 0 when there is none
    int32_t* GetVarPtr(std::u16string_view name);    // creates a missing one; good as long as the page set

    // For the loader.
    CUIPage& AddPage(std::u16string_view name);
    UIVariable& AddVariable(std::u16string_view name);

private:
    struct UIFontEntry : Pooled {
        explicit UIFontEntry(std::u16string_view name) : name(name), font(name) {}

        std::u16string name;
        CFont font;
    };

    CSpriteLayer& layer;
    PtrArray<UIFontEntry> fonts;
    PtrArray<UIVariable> variables;
    PtrArray<CUIPage> pages;
    int32_t current = 0;

    // Never drawn: they keep their definitions in the cache from one page to the next.
    std::unique_ptr<CSprite> checkSprite;
    std::unique_ptr<CSprite> radioSprite;
};
