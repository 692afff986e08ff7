#pragma once

#include "tools/makedata/color.h"
#include "tools/makedata/markup/element.h"
#include "tools/makedata/models/triple.h"

// The place on a model that one texel covers. Lengths are counted in hull plates, so that a pattern suits both a
// fighter and a carrier.
struct Spot {
    Triple position;
    Triple normal;
    double along;   // in the polygon's plane, from stern to bow where it can be
    double across;  // at right angles to that
    double margin;  // the way to the polygon's nearest edge; negative outside
    double texel;   // a texel's width
    int polygon;    // differs from one polygon to the next
};

// Gives a surface of some colour its pattern.
struct Finish {
    std::string_view name;
    Color (*apply)(const Color& color, const Spot& spot);
    bool takesPaint;  // markings cover it
};

// The finish that a <skin> asks for.
const Finish& FinishOf(const Element& skin);
