#pragma once

#include <cmath>

// A place or a direction in a model source: x to the right, y up, z forward, in world units.
struct Point {
    double x = 0;
    double y = 0;
    double z = 0;

    Point operator+(const Point& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Point operator-(const Point& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Point operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    Point operator*(const Point& factors) const { return {x * factors.x, y * factors.y, z * factors.z}; }
};

inline double Dot(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Point Cross(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Length(const Point& point)
{
    return std::sqrt(Dot(point, point));
}

inline Point Unit(const Point& point)
{
    return point * (1 / Length(point));
}

inline Point Mix(const Point& from, const Point& to, double share)
{
    return from + (to - from) * share;
}
