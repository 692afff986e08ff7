#pragma once

#include <string>
#include <string_view>

// A colour whose channels run from 0 to 1. Arithmetic may leave that range; whoever stores the colour clamps it.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    Colour operator+(const Colour& other) const { return {red + other.red, green + other.green, blue + other.blue}; }
    Colour operator*(double factor) const { return {red * factor, green * factor, blue * factor}; }
};

inline Colour Mix(const Colour& from, const Colour& to, double share)
{
    return from * (1 - share) + to * share;
}

// The nearest of 0 to 255.
int ChannelToByte(double channel);

// Colours are written as #rrggbb.
Colour ParseColour(std::string_view text);
std::string FormatColour(const Colour& colour);
