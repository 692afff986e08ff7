/*
 * Reads XML with libxml2 into a tree of plain Elements and writes such a tree back as XML. Convert
 * copies each node together with its place, so nothing in the tree points into the library's
 * document. The getters read attributes as text or numbers and report bad ones through Fail, which
 * puts the place in front of the reason.
 */
#include "tools/makedata/markup/element.h"

#include "tools/makedata/source.h"
#include "tools/makedata/words.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>
#include <mutex>

namespace {

std::string ToString(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

Element Convert(const xmlNode& node, std::string_view label)
{
    Element element;
    element.place = fmt::format("{}line {}", label, node.line);
    // Text nodes return here with an empty tag, by which ToXml tells them from elements.
    if (node.type != XML_ELEMENT_NODE) {
        element.text = ToString(node.content);
        return element;
    }

    element.tag = ToString(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        const std::string prefix = attribute->ns ? ToString(attribute->ns->prefix) + ":" : "";
        // An attribute with an empty value has no child node.
        element.attributes.emplace_back(prefix + ToString(attribute->name),
                                        attribute->children ? ToString(attribute->children->content) : "");
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        // Comments and processing instructions are dropped. CDATA arrives as text because ParseXml
        // asks for XML_PARSE_NOCDATA.
        if (child->type == XML_ELEMENT_NODE || child->type == XML_TEXT_NODE)
            element.children.push_back(Convert(*child, label));
    }
    return element;
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // The quote is among them because ToXml puts attribute values in double quotes.
        if (c == '<' || c == '>' || c == '&' || c == '"')
            escaped += fmt::format("&#{};", static_cast<int>(c));
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace

// The result points into `attributes`, so it holds only until they change. Null means that the
// attribute is missing.
const std::string* Element::Find(std::string_view attribute) const
{
    for (const auto& [name, value] : attributes) {
        if (name == attribute)
            return &value;
    }
    return nullptr;
}

const std::string& Element::Get(std::string_view attribute) const
{
    const std::string* value = Find(attribute);
    if (!value)
        Fail(fmt::format("<{}> needs '{}'", tag, attribute));
    return *value;
}

std::string Element::Get(std::string_view attribute, std::string_view fallback) const
{
    const std::string* value = Find(attribute);
    // An attribute that is there but empty gives the empty text, not the fallback.
    return value ? *value : std::string(fallback);
}

double Element::Number(std::string_view attribute) const
{
    const std::string& value = Get(attribute);
    try {
        return ParseNumber(value);
    } catch (const SourceError& error) {
        // ParseNumber isn't given the place, so its message is thrown again with the place in
        // front.
        Fail(error.what());
    }
}

double Element::Number(std::string_view attribute, double fallback) const
{
    // The fallback is for a missing attribute; one that is there but isn't a number still fails.
    return Find(attribute) ? Number(attribute) : fallback;
}

int Element::Integer(std::string_view attribute, int least, int most) const
{
    const double number = Number(attribute);
    // The range is tested first because converting a double that doesn't fit an int is undefined.
    // 2.5 is refused since it differs from 2.
    if (number < least || number > most || number != static_cast<int>(number))
        Fail(fmt::format("'{}' must be a whole number from {} to {}", attribute, least, most));
    return static_cast<int>(number);
}

std::string Element::Content() const
{
    std::string content;
    for (const Element& child : children)
        content += child.text;
    return content;
}

void Element::Fail(std::string_view reason) const
{
    throw SourceError(fmt::format("{}: {}", place, reason));
}

Element ParseXml(std::string_view xml, std::string_view label)
{
    static std::once_flag started;
    std::call_once(started, xmlInitParser);

    constexpr int Options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // The first complaint names the fault; those after it are its consequences.
    std::string complaint;
    parser->_private = &complaint;
    // The handler is a plain function pointer and can't capture anything, so it reaches the
    // complaint through the parser's _private.
    parser->sax->serror = [](void* context, auto error) {
        auto& first = *static_cast<std::string*>(static_cast<xmlParserCtxt*>(context)->_private);
        if (first.empty() && error->level == XML_ERR_FATAL)
            first = fmt::format("line {}: {}", error->line, Split(error->message, "\n").front());
    };

    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", Options),
        xmlFreeDoc);
    if (!document)
        throw SourceError(std::string(label) + (complaint.empty() ? "the file is empty" : complaint));
    // The copy is complete before the document is freed on return.
    return Convert(*xmlDocGetRootElement(document.get()), label);
}

std::string ToXml(const Element& element)
{
    // Text is escaped here, while tags and attribute names are written as they are.
    if (element.tag.empty())
        return Escape(element.text);

    std::string xml = "<" + element.tag;
    for (const auto& [name, value] : element.attributes)
        xml += fmt::format(" {}=\"{}\"", name, Escape(value));
    xml += ">";
    for (const Element& child : element.children)
        xml += ToXml(child);
    return xml + "</" + element.tag + ">";
}
