/*
 * Reads an XML source and works out its variables, loops, conditions, macros and includes, so that
 * callers get plain elements. LoadMarkup sends the theme, if there is one, and then the source
 * through one Expander and one Scope, so the source knows what the theme defines. Expand handles
 * one element and recurses through the helpers, which append to an output list. A Scope passed by
 * reference lets later siblings see a definition; one passed by value ends with the element.
 */
#include "tools/makedata/markup/markup.h"

#include "tools/makedata/markup/expression.h"
#include "tools/makedata/words.h"

#include <fmt/format.h>

#include <list>

namespace {

constexpr std::string_view ThemeFile = "theme.inc";
constexpr int MaxDepth = 64;
constexpr int MaxFrames = 190;  // an animation names a frame by one character from 'A' on
constexpr int MaxCount = 100000;

using Elements = std::vector<Element>;

// What is known at one point of a source. An element's children work on a copy.
struct Scope {
    Variables variables;
    // Points into the parsed trees, which must outlive every expansion that uses the scope.
    std::map<std::string, const Element*> macros;
    int depth = 0;
};

// Turns the elements of a source into those that they stand for.
class Expander {
public:
    explicit Expander(std::filesystem::path root) : root(std::move(root)) {}

    void Include(const std::string& file, Scope& scope, Elements& out)
    {
        // The file's root element is dropped and its children are expanded in the caller's scope,
        // so definitions stay known after the include. The list keeps each tree in place while
        // nested includes append more.
        for (const Element& child : included.emplace_back(ParseXml(Source{root, file}.Read(), file + ", ")).children)
            Expand(child, scope, out);
    }

    void Expand(const Element& element, Scope& scope, Elements& out)
    {
        // Children inherit the raised depth with their copy of the scope, so plain nesting counts
        // as well. The decrement at the end restores it for siblings.
        if (++scope.depth > MaxDepth)
            element.Fail("a macro or a file includes itself");

        if (element.tag == "let")
            Assign(element, scope);
        else if (element.tag == "define")
            scope.macros[element.Get("name")] = &element;
        else if (element.tag == "include")
            Include(element.Get("file"), scope, out);
        else if (element.tag == "for")
            Loop(element, scope, out);
        else if (element.tag == "if")
            Branch(element, scope, out);
        else if (scope.macros.contains(element.tag))
            Call(element, scope, out);
        else
            out.push_back(Copy(element, scope));
        --scope.depth;
    }

private:
    static std::string Resolve(const Element& element, std::string_view text, const Scope& scope)
    {
        try {
            return Substitute(text, scope.variables);
        } catch (const SourceError& error) {
            element.Fail(error.what());
        }
    }

    // The element with its text and attributes worked out, and without children.
    static Element ResolveHead(const Element& element, const Scope& scope)
    {
        Element head{element.tag, Resolve(element, element.text, scope), {}, {}, element.place};
        for (const auto& [name, value] : element.attributes)
            head.attributes.emplace_back(name, Resolve(element, value, scope));
        return head;
    }

    static void Assign(const Element& element, Scope& scope)
    {
        for (const auto& [name, value] : element.attributes)
            scope.variables[name] = Resolve(element, value, scope);
    }

    static std::vector<std::string> LoopValues(const Element& loop)
    {
        if (const std::string* list = loop.Find("in"))
            return Split(*list);
        std::vector<std::string> values;
        for (int i = 0, count = loop.Integer("count", 0, MaxCount); i < count; ++i)
            values.push_back(std::to_string(i));
        return values;
    }

    void ExpandChildren(const Element& element, Scope scope, Elements& out)
    {
        for (const Element& child : element.children)
            Expand(child, scope, out);
    }

    void Loop(const Element& element, Scope scope, Elements& out)
    {
        const Element loop = ResolveHead(element, scope);
        for (const std::string& value : LoopValues(loop)) {
            // Each round starts from this scope, so what the body defines is gone in the next
            // round.
            scope.variables[loop.Get("each")] = value;
            ExpandChildren(element, scope, out);
        }
    }

    void Branch(const Element& element, const Scope& scope, Elements& out)
    {
        // The attribute is a bare expression, wrapped here for Substitute. Only the exact text 0
        // skips the children.
        if (Resolve(element, "${" + element.Get("test") + "}", scope) != "0")
            ExpandChildren(element, scope, out);
    }

    void Call(const Element& call, Scope scope, Elements& out)
    {
        const Element& macro = *scope.macros.at(call.tag);
        // The body sees the caller's variables with the arguments laid over them. Arguments are
        // worked out before the first is set, so they cannot see one another.
        for (const auto& [name, value] : ResolveHead(call, scope).attributes)
            scope.variables[name] = value;
        // Fallbacks come after the arguments and can build on them: if the macro has w=2 and
        // h=${w}, a call with w=5 gets h=5.
        for (const auto& [name, fallback] : macro.attributes) {
            if (name != "name" && !call.Find(name))
                scope.variables[name] = Resolve(macro, fallback, scope);
        }
        ExpandChildren(macro, std::move(scope), out);
    }

    Element Copy(const Element& element, const Scope& scope)
    {
        Element copy = ResolveHead(element, scope);
        if (copy.Find("frames"))
            copy.children = Frames(element, copy.Integer("frames", 1, MaxFrames), scope);
        else if (!element.children.empty())
            ExpandChildren(element, scope, copy.children);
        return copy;
    }

    // One group for each frame.
    Elements Frames(const Element& element, int count, Scope scope)
    {
        Elements frames(static_cast<size_t>(count));
        int index = 0;
        for (Element& frame : frames) {
            frame.tag = "g";
            scope.variables["frame"] = std::to_string(index);
            // Runs from 0 to 1: five frames get 0, 0.25, 0.5, 0.75 and 1. A single frame gets 0,
            // which avoids a division by zero.
            scope.variables["t"] = FormatNumber(count > 1 ? index / (count - 1.0) : 0);
            ExpandChildren(element, scope, frame.children);
            ++index;
        }
        return frames;
    }

    std::filesystem::path root;
    std::list<Element> included;  // the scopes point at the macros in these
};

}  // namespace

Markup LoadMarkup(const Source& source, std::string_view itemTag)
{
    Markup markup;
    Expander expander(source.root);
    Scope scope;
    if (std::filesystem::exists(source.root / ThemeFile))
        expander.Include(std::string(ThemeFile), scope, markup.theme);

    // The parsed tree is a temporary, and macros may point into it, so the scope must not be used
    // for expanding after this line.
    expander.Expand(ParseXml(source.Read(), ""), scope, markup.items);
    // A lone element with another tag is a wrapper, and its children take its place. They move
    // into a temporary first because the assignment destroys the element that held them.
    if (markup.items.size() == 1 && markup.items.front().tag != itemTag)
        markup.items = Elements(std::move(markup.items.front().children));

    // Elements without a tag have to go before the check below, which would reject them.
    std::erase_if(markup.items, [](const Element& item) { return item.tag.empty(); });
    for (const Element& item : markup.items) {
        if (item.tag != itemTag)
            item.Fail(fmt::format("<{}> stands where <{}> is expected", item.tag, itemTag));
    }
    return markup;
}
