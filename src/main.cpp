/*
 * Opens the SDL host and keeps it alive while WinMain runs the game.
 */
#include "frontend/game_app.h"
#include "host/sdl/sdl_host.h"
#include "platform/win32/ce/shell.h"

#include <cstdlib>

int main()
{
    const std::unique_ptr<Host> host = OpenSdlHost();
    return host ? WinMain({CreateGameApp, DestroyGameApp}) : EXIT_FAILURE;
}
