#pragma once

#include "engine/graphics/pixel.h"

#include <span>
#include <string>

// Saves a picture, stored row after row, as `name`.png in the folder that $VESPERON_SNAPSHOTS names, for a person to
// look at. Without it, does nothing.
void Snapshot(const std::string& name, std::span<const Pixel> pixels, int32_t width = ScreenWidth);
