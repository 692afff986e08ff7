#pragma once

#include "tools/makedata/source.h"

// The archive files that a source yields, by the rule for its extension.
DataFiles ApplyRule(const Source& source);
