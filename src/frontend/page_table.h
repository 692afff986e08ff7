#pragma once

#include "engine/screens/input.h"
#include "frontend/effects/page_transition.h"
#include "frontend/page_id.h"

#include <memory>
#include <span>

class MenuPage;
class SKMenuScreen;

// How the menu screen makes a page, and the operations through which it runs it.
struct PageKind {
    PageId id;
    std::unique_ptr<MenuPage> (*make)(SKMenuScreen& menu);
    void (*enter)(MenuPage& page);
    void (*leave)(MenuPage& page);
    void (*tick)(MenuPage& page);
    void (*key)(MenuPage& page, KeyEvent event, GameKey key, int32_t virtualKey);
    void (*stylus)(MenuPage& page, StylusEvent event, Point point);
};

std::span<const PageKind> GetPageKinds();

// What the bar's buttons show after a switch.
ButtonFaces FacesForSwitch(PageId from, PageId to);
