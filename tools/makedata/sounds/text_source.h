#pragma once

#include "tools/makedata/source.h"
#include "tools/makedata/words.h"

#include <functional>

// Hands over the words of each statement of a plain-text source. A ';' starts a comment, and an indented line
// continues the statement before it. A SourceError from `handle` gets the number of the line.
void ForEachStatement(const Source& source, const std::function<void(const Words&)>& handle);
