#pragma once

#include "plugins/script/api_entry.h"

#include <span>

// The host functions that mission scripts may declare. They act on the SKScene that is the running machine's context.
extern const std::span<const VMApiEntry> ScriptApiTable;
