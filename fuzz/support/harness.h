#pragma once

#include "engine/graphics/draw_target.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class BareDevice;

using Input = std::span<const uint8_t>;

// Each fuzzer defines this: it loads the input as the game would, and then uses what it has loaded. A fatal report is
// a proper end. It runs on a device with the default data and a small heap.
void Exercise(Input input);

BareDevice& Device();

// A whole frame to draw on.
DrawTarget Screen();

// Puts the files of an input beside the program, where they win over the default data until the input is done, and
// returns their names. There is always at least one. The input looks like the output of `tail -v -n +1 FILE...`.
// The source of a script is compiled as well.
std::vector<std::string> WriteFiles(Input input);

// For a fuzzer whose inputs hold no pictures: those of the default data are decoded only once.
void KeepPictures();
