/*
 * Holds the pages, fonts and variables of a menu and passes drawing and input on to the current
 * page. Load fills the set from a file, Activate then takes the pictures, and Deactivate drops
 * them while pages and variables stay. A page that has just been loaded by Activate or GoToPage
 * has no focus, so ResetFocus must follow where keys are to work at once.
 */
#include "engine/ui/ui_page_set.h"

#include "engine/base/fatal.h"
#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "engine/graphics/sprite_layer.h"
#include "engine/screens/screen_manager.h"
#include "engine/ui/ui_loader.h"

CUIPageSet::CUIPageSet(CSpriteLayer& layer, std::u16string_view fileName) : CUIPageSet(layer)
{
    Load(fileName);
    Activate();
}

void CUIPageSet::Load(std::u16string_view fileName)
{
    const auto file = g_FileSystem->LoadFile(fileName);
    if (!file)
        FatalFileError(fileName);

    // Nothing is cleared here: a second Load would add its pages behind those already present.
    current = 0;
    ParseUIFile(file->Text(), *this);
}

void CUIPageSet::Activate()
{
    checkSprite = std::make_unique<CSprite>(DefaultCheckSprite);
    radioSprite = std::make_unique<CSprite>(u"ui\\ui_radio.spr");
    if (CUIPage* page = GetCurrentPage())
        page->Load();
}

void CUIPageSet::Deactivate()
{
    checkSprite.reset();
    radioSprite.reset();
    if (CUIPage* page = GetCurrentPage())
        page->Unload();
}

void CUIPageSet::ResetFocus()
{
    if (CUIPage* page = GetCurrentPage())
        page->InitFocus();
}

void CUIPageSet::Draw()
{
    layer.DeleteAllSprites();
    if (CUIPage* page = GetCurrentPage())
        page->Paint(layer);
    ResetScreenClock();
}

UIResponse CUIPageSet::HandleInput(const UIEvent& event)
{
    CUIPage* page = GetCurrentPage();
    if (!page)
        return {UI_RESULT_NO_PAGES};

    UIResponse response = page->HandleEvent(event);
    // A link such as "next" is followed here, while "*SVOLUME" is left to the screen. The result
    // stays UI_RESULT_LINK even when no page has the name.
    if (response.result == UI_RESULT_LINK && !response.link.starts_with(u'*'))
        GoToPage(response.link);
    return response;
}

void CUIPageSet::GoToPage(std::u16string_view name)
{
    const auto index = FindPage(name);
    // A link to the current page changes nothing, so its pictures and its focus are kept.
    if (!index || *index == current)
        return;

    pages.At(current).Unload();
    current = *index;
    pages.At(current).Load();
}

std::optional<int32_t> CUIPageSet::FindPage(std::u16string_view name) const
{
    const CUIPage* found = pages.Find([name](const CUIPage& page) { return EqualsNoCase(page.GetName(), name); });
    return found ? std::optional(pages.IndexOf(found)) : std::nullopt;
}

CUIElement* CUIPageSet::FindElement(std::u16string_view objectName) const
{
    // Every page is searched, not just the current one, so the element found may have no pictures
    // loaded.
    for (const CUIPage& page : pages) {
        if (CUIElement* element = page.FindElement(objectName))
            return element;
    }
    return nullptr;
}

// Creates the font on first use. Each entry is a heap object of its own, so the references that
// labels keep stay good when more fonts are added.
CFont& CUIPageSet::GetFont(std::u16string_view name)
{
    UIFontEntry* known = fonts.Find([name](const UIFontEntry& entry) { return EqualsNoCase(entry.name, name); });
    return known ? known->font : fonts.Append(std::make_unique<UIFontEntry>(name)).font;
}

UIVariable* CUIPageSet::FindVariable(std::u16string_view name) const
{
    return variables.Find([name](const UIVariable& variable) { return EqualsNoCase(variable.name, name); });
}

int32_t CUIPageSet::GetVar(std::u16string_view name) const
{
    const UIVariable* variable = FindVariable(name);
    return variable ? variable->value : 0;
}

int32_t* CUIPageSet::GetVarPtr(std::u16string_view name)
{
    UIVariable* variable = FindVariable(name);
    return variable ? &variable->value : &AddVariable(name).value;
}

CUIPage& CUIPageSet::AddPage(std::u16string_view name)
{
    return pages.Append(std::make_unique<CUIPage>(name));
}

// Appends without looking for the name; GetVarPtr does that first, so as not to add a second
// variable of the same name.
UIVariable& CUIPageSet::AddVariable(std::u16string_view name)
{
    UIVariable& variable = variables.Append(std::make_unique<UIVariable>());
    variable.name = name;
    return variable;
}
