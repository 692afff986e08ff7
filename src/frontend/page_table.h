#pragma once

#include "frontend/effects/page_transition.h"
#include "frontend/page_id.h"

#include <memory>
#include <span>

class MenuPage;
class SKMenuScreen;

struct PageKind {
    PageId id;
    std::unique_ptr<MenuPage> (*make)(SKMenuScreen& menu);
};

std::span<const PageKind> GetPageKinds();

// What the bar's buttons show after a switch.
ButtonFaces FacesForSwitch(PageId from, PageId to);
