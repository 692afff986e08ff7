#pragma once

#include "tools/makedata/markup/element.h"
#include "tools/makedata/source.h"

// An XML source with its variables, loops, macros and includes worked out.
struct Markup {
    // What the theme, which is read before every source, holds besides variables and macros.
    std::vector<Element> theme;
    // The elements that the source describes: its root, or the root's children.
    std::vector<Element> items;
};

// Reads a source that describes one or many elements with the given tag.
Markup LoadMarkup(const Source& source, std::string_view itemTag);
