#pragma once

#include "tools/makedata/markup/element.h"
#include "tools/makedata/models/triple.h"

// A line of a part's table: numbers, and perhaps the name of a skin after them.
struct TableRow {
    std::vector<double> numbers;
    std::string skin;
};

// The element's text as two rows or more, which end at a line's end or at '|'. Numbers left out of a row are 0.
std::vector<TableRow> ReadTable(const Element& element, size_t columns);

// An attribute of three numbers, or of one that stands for all three.
Triple ReadTriple(const Element& element, std::string_view attribute, const Triple& fallback);
