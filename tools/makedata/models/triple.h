#pragma once

#include <cmath>

// A place or a direction in a model source: x to the right, y up, z forward, in world units.
struct Triple {
    double x = 0;
    double y = 0;
    double z = 0;

    Triple operator+(const Triple& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Triple operator-(const Triple& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Triple operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    Triple operator*(const Triple& factors) const { return {x * factors.x, y * factors.y, z * factors.z}; }
};

inline double Dot(const Triple& a, const Triple& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Triple Cross(const Triple& a, const Triple& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Length(const Triple& point)
{
    return std::sqrt(Dot(point, point));
}

inline Triple Unit(const Triple& point)
{
    return point * (1 / Length(point));
}

inline Triple Mix(const Triple& from, const Triple& to, double share)
{
    return from + (to - from) * share;
}
