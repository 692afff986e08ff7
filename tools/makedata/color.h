#pragma once

#include <string>
#include <string_view>

// A colour whose channels run from 0 to 1. Arithmetic may leave that range; whoever stores the colour clamps it.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;

    Color operator+(const Color& other) const { return {red + other.red, green + other.green, blue + other.blue}; }
    Color operator*(double factor) const { return {red * factor, green * factor, blue * factor}; }
};

inline Color Mix(const Color& from, const Color& to, double share)
{
    return from * (1 - share) + to * share;
}

// The nearest of 0 to 255.
int ChannelToByte(double channel);

// Colours are written as #rrggbb.
Color ParseColor(std::string_view text);
std::string FormatColor(const Color& color);
