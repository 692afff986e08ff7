#pragma once

#include <functional>

// How the shell makes and ends the application, of which it knows nothing else. `destroy` is also called when `create`
// has not run, or has not finished.
struct Application {
    std::function<void()> create;
    std::function<void()> destroy;
};

// The main file system and the two caches live exactly as long as the application does.
void InitResources(const Application& application);
void ShutdownResources(const Application& application);
