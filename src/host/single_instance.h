#pragma once

#include "host/window.h"

// Keeps the game from running twice.
class SingleInstance {
public:
    virtual ~SingleInstance() = default;

    // False if another process holds the lock of that name. The holder keeps it to its end, and may ask again.
    virtual bool Acquire(std::string_view name) = 0;

    // Brings the window of the holder to the front and gives it the focus.
    virtual void RaiseOther(const WindowIdentity& identity) = 0;
};
