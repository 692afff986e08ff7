#pragma once

#include "host/host.h"

#include <memory>

// The desktop, which presents itself as a portrait device of 960 x 1280 with a raw frame buffer of 480 x 640.
// Null if there is no display to play on; the reason is then on standard error.
std::unique_ptr<Host> OpenSdlHost();
