/*
 * Turns the text of a UI file into pages, elements and variables inside a CUIPageSet. ParseUIFile
 * feeds the lines to a UILoader, whose Read picks a reader method by the tag's name; the readers
 * for elements gather labels, variables and pictures and hand them to Add, which builds the
 * element and gives it to the page. The order of lines matters: a PAGE tag sets the page and the
 * defaults for the elements after it, and an OPTION joins the selection read last. The loader owns
 * nothing that it makes and lives for one parse.
 */
#include "engine/ui/ui_loader.h"

#include "engine/base/strings.h"
#include "engine/files/text_lines.h"
#include "engine/ui/ui_choice_elements.h"
#include "engine/ui/ui_page_set.h"
#include "engine/ui/ui_plain_elements.h"
#include "engine/ui/ui_tag.h"

#include <utility>

namespace {

constexpr size_t MaxLineLength = 2047;

// An unknown name gives Left, which is why "LEFT" needs no entry in the table.
UIAlign ParseAlign(std::string_view name)
{
    constexpr std::pair<std::string_view, UIAlign> Aligns[] = {{"JUSTIFIED", UIAlign::Justify},
                                                               {"JUSTIFY", UIAlign::Justify},
                                                               {"RIGHT", UIAlign::Right},
                                                               {"CENTER", UIAlign::Center}};
    for (const auto& [alignName, align] : Aligns) {
        if (EqualsNoCase(alignName, name))
            return align;
    }
    return UIAlign::Left;
}

std::u16string TitleOf(const UITag& tag)
{
    std::u16string title = tag.GetAttr("TITLE");
    // The file writes a line break as a backslash and an n. Each such pair shrinks to one
    // character, and the search goes on from that place.
    for (size_t at = title.find(u"\\n"); at != std::u16string::npos; at = title.find(u"\\n", at))
        title.replace(at, 2, u"\n");
    return title;
}

// A missing PAGE gives no link rather than an empty one. CUIBitmap depends on that: without a link
// it ignores taps and does not offer to take the focus.
std::optional<std::u16string> LinkOf(const UITag& tag)
{
    return tag.FindAttr("PAGE") ? std::optional(tag.GetAttr("PAGE")) : std::nullopt;
}

// Turns tags into pages and elements, and remembers what earlier lines have set for the later ones.
class UILoader {
public:
    explicit UILoader(CUIPageSet& pageSet) : pageSet(pageSet) {}

    void Read(const UITag& tag);

private:
    void ReadPage(const UITag& tag);
    void ReadConstants(const UITag& tag);
    void ReadOption(const UITag& tag);
    void ReadEmpty(const UITag& tag) { Add<CUIEmpty>(tag, tag.GetAttr("PAGE")); }
    void ReadButton(const UITag& tag) { Add<CUIButton>(tag, LabelOf(tag), tag.GetAttr("PAGE")); }
    void ReadText(const UITag& tag) { Add<CUIText>(tag, LabelOf(tag)); }
    void ReadRuler(const UITag& tag) { Add<CUIBitmap>(tag, CUIBitmap::Source{.imageName = u"ruler.zbm"}); }
    void ReadSelection(const UITag& tag) { selection = &Add<CUISelection>(tag, LabelOf(tag), VariableOf(tag)); }
    void ReadBitmap(const UITag& tag);
    void ReadCheck(const UITag& tag);
    void ReadSelectLine(const UITag& tag);
    void ReadSlider(const UITag& tag);

    template <typename Element, typename... Arguments>
    Element& Add(const UITag& tag, Arguments&&... arguments);

    UIElementSetup SetupOf(const UITag& tag) const;
    CFont& FontOf(const UITag& tag) { return pageSet.GetFont(tag.GetAttr("FONT", pageFont)); }
    UILabel LabelOf(const UITag& tag) { return {TitleOf(tag), FontOf(tag)}; }
    int32_t& VariableOf(const UITag& tag) { return *pageSet.GetVarPtr(tag.GetAttr("VAR")); }

    CUIPageSet& pageSet;
    CUIPage* page = nullptr;
    CUISelection* selection = nullptr;
    UIAlign pageAlign = UIAlign::Left;
    std::u16string pageFont;
    int32_t pageWidth = UIElementSetup::Automatic;
    // The Z of the next element that names none, one more than that of the element before it.
    // After Z=10 come 11 and 12, until a new page starts again at 1.
    int32_t nextZ = 1;
};

void UILoader::Read(const UITag& tag)
{
    static constexpr struct {
        std::string_view name;
        void (UILoader::*read)(const UITag&);
        bool needsPage;
    } Readers[] = {
        {"PAGE", &UILoader::ReadPage, false},          {"CONST", &UILoader::ReadConstants, false},
        {"EMPTY", &UILoader::ReadEmpty, true},         {"BUTTON", &UILoader::ReadButton, true},
        {"CHECK", &UILoader::ReadCheck, true},         {"RULER", &UILoader::ReadRuler, true},
        {"TEXT", &UILoader::ReadText, true},           {"SELECTLINE", &UILoader::ReadSelectLine, true},
        {"SELECTION", &UILoader::ReadSelection, true}, {"OPTION", &UILoader::ReadOption, true},
        {"BITMAP", &UILoader::ReadBitmap, true},       {"SLIDER", &UILoader::ReadSlider, true},
    };
    // A tag with an unknown name, or one that needs a page while there is none, has no effect. The
    // names in the table differ, so at most one reader runs.
    for (const auto& reader : Readers) {
        if (EqualsNoCase(reader.name, tag.name) && (page || !reader.needsPage))
            (this->*reader.read)(tag);
    }
}

void UILoader::ReadPage(const UITag& tag)
{
    page = &pageSet.AddPage(tag.GetAttr("NAME", u"unnamed"));
    page->SetBackground(tag.GetAttr("IMG"));
    // The defaults are set anew for each page: one that leaves out FONT gets font1, not the font
    // of the page before it.
    pageAlign = ParseAlign(tag.FindAttr("ALIGN").value_or("LEFT"));
    pageFont = tag.GetAttr("FONT", u"font1");
    pageWidth = tag.GetAttrInt("WIDTH", UIElementSetup::Automatic);
    nextZ = 1;
}

void UILoader::ReadConstants(const UITag& tag)
{
    // One tag can define several variables, one per attribute. A=3 sets the number, while A="3"
    // stores a text and leaves the number at 0.
    for (const UIAttr& attribute : tag.attributes) {
        UIVariable& variable = pageSet.AddVariable(StrToWStr(attribute.name));
        if (attribute.quoted)
            variable.text = StrToWStr(*attribute.value);
        else
            variable.value = ParseUINumber(attribute.value.value_or(""));
    }
}

void UILoader::ReadOption(const UITag& tag)
{
    if (!selection)
        return;

    const bool nextBmp = tag.FindAttr("IMG") && tag.GetAttrInt("NextBmp", 0) != 0;
    selection->AddOption({TitleOf(tag), tag.GetAttrInt("VALUE", 0), tag.GetAttr("IMG"), nextBmp});
}

void UILoader::ReadBitmap(const UITag& tag)
{
    // Looked up only when PHASE is present, since GetVarPtr creates what it can't find. Null makes
    // CUIBitmap choose its frame by the focus instead.
    const int32_t* phase = tag.FindAttr("PHASE") ? pageSet.GetVarPtr(tag.GetAttr("PHASE")) : nullptr;
    Add<CUIBitmap>(tag, CUIBitmap::Source{tag.GetAttr("IMG"), tag.GetAttr("SPR"), phase}, LinkOf(tag));
}

void UILoader::ReadCheck(const UITag& tag)
{
    const CUICheck::States states{tag.GetAttrInt("VALUE", CUICheck::States::Unset),
                                  tag.GetAttrInt("STATENUM", CUICheck::States::Unset)};
    Add<CUICheck>(tag, LabelOf(tag), VariableOf(tag), states, UIPicture(tag.GetAttr("IMG", DefaultCheckSprite)),
                  UIPicture(tag.GetAttr("FOCUS")), LinkOf(tag));
}

void UILoader::ReadSelectLine(const UITag& tag)
{
    Add<CUISelectLine>(tag, LabelOf(tag), VariableOf(tag), tag.GetAttrInt("VALUE", 0),
                       UIPicture(tag.GetAttr("IMG", DefaultCheckSprite)));
}

void UILoader::ReadSlider(const UITag& tag)
{
    // A slider draws no text and has no font of its own, but one that it names must exist like every other.
    if (const auto font = tag.FindAttr("FONT"))
        pageSet.GetFont(StrToWStr(*font));
    Add<CUISlider>(tag, VariableOf(tag), UIPicture(tag.GetAttr("SPR")), UIPicture(tag.GetAttr("FOCUS")), LinkOf(tag));
}

// Needs a page, which Read ensures through needsPage. SetupOf must run before nextZ moves on, as
// it reads nextZ for an element without a Z.
template <typename Element, typename... Arguments>
Element& UILoader::Add(const UITag& tag, Arguments&&... arguments)
{
    auto element = std::make_unique<Element>(*page, SetupOf(tag), std::forward<Arguments>(arguments)...);
    // Taken before the move. Only the ownership passes to the page, the element stays at its
    // address, so the reference remains good for the caller.
    Element& added = *element;
    page->AddElement(std::move(element), tag.GetAttrInt("HOTKEY", 0));
    nextZ = added.GetSetup().Z + 1;
    return added;
}

UIElementSetup UILoader::SetupOf(const UITag& tag) const
{
    // ALIGN and WIDTH fall back to the page's values: with WIDTH=200 on the page, a TEXT without a
    // WIDTH gets 200.
    const auto align = tag.FindAttr("ALIGN");
    return {.objectName = tag.GetAttr("OBJNAME"),
            .align = align ? ParseAlign(*align) : pageAlign,
            .X = tag.GetAttrInt("X", UIElementSetup::Automatic),
            .Y = tag.GetAttrInt("Y", UIElementSetup::Automatic),
            .Z = tag.GetAttrInt("Z", nextZ),
            .WIDTH = tag.GetAttrInt("WIDTH", pageWidth),
            .HEIGHT = tag.GetAttrInt("HEIGHT", UIElementSetup::Automatic),
            .noHeight = tag.GetAttrInt("NOHEIGHT", 0) != 0,
            .keyFocusable = tag.GetAttrInt("KEYFOCUS", 1) != 0};
}

}  // namespace

void ParseUIFile(std::string_view text, CUIPageSet& into)
{
    UILoader loader(into);
    // The loop ends only because ReadTextLine takes each line that it returns off the front of the
    // text.
    while (const auto line = ReadTextLine(text, MaxLineLength)) {
        if (const auto tag = ParseTagLine(*line))
            loader.Read(*tag);
    }
}
