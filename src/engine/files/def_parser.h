#pragma once

#include <string_view>

class CDefFile;

// Adds a definition text to a database. It never fails: what it doesn't understand it skips, and what is too long it
// cuts.
//
//     ; a comment
//     [Section]
//     Key = 10, 0x1F, #F81F, 'c', _1.5, "text\n", CONSTANT | OTHER
//     Key = {
//     "a repeated key goes into the next instance, "
//     "and a block joins its lines"
//     }
void ParseDefinitions(std::string_view text, CDefFile& into);
