#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A node of an XML source: an element, or a run of text when it has no tag.
// The getters without a fallback stop the build when the attribute is missing.
struct Element {
    std::string tag;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string place;  // "line 12", and the file if it is an included one

    const std::string* Find(std::string_view attribute) const;
    const std::string& Get(std::string_view attribute) const;
    std::string Get(std::string_view attribute, std::string_view fallback) const;
    double Number(std::string_view attribute) const;
    double Number(std::string_view attribute, double fallback) const;
    int Integer(std::string_view attribute, int least, int most) const;

    // The row of a table whose `name` the attribute gives; the first row when there is no such attribute.
    template <typename Row, size_t Count>
    const Row& Choose(std::string_view attribute, const Row (&rows)[Count]) const
    {
        const std::string name = Get(attribute, rows[0].name);
        for (const Row& row : rows) {
            if (row.name == name)
                return row;
        }
        Fail("unknown " + std::string(attribute) + " '" + name + "'");
    }

    // The text directly inside the element.
    std::string Content() const;

    [[noreturn]] void Fail(std::string_view reason) const;
};

// The root element. `label` goes before the line numbers in the elements' places.
Element ParseXml(std::string_view xml, std::string_view label);
std::string ToXml(const Element& element);
