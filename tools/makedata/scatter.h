#pragma once

#include <cstdint>
#include <initializer_list>

// Stirs one more value into a hash.
constexpr uint32_t Stir(uint32_t hash, int32_t value)
{
    hash = (hash ^ static_cast<uint32_t>(value)) * 0x9E3779B1u + 0x7F4A7C15u;
    hash = (hash ^ hash >> 15) * 0x85EBCA6Bu;
    return hash ^ hash >> 13;
}

// A number from 0 up to 1 that looks random and depends on the seeds alone, so that every build draws the same.
constexpr double Scatter(std::initializer_list<int32_t> seeds)
{
    uint32_t hash = 0;
    for (const int32_t seed : seeds)
        hash = Stir(hash, seed);
    return hash / 4294967296.0;
}
