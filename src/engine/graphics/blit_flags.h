#pragma once

#include <cstdint>

// How a sprite is blended, scaled and placed: any of the constants below, OR-ed together.
using BlitFlags = uint32_t;

constexpr BlitFlags ALPHA_LAYER = 0x1;  // weighted by the sprite's alpha
constexpr BlitFlags ALPHA_PIXEL = 0x2;  // weighted by the image's alpha plane
constexpr BlitFlags ALPHA_SEMI = 0x4;   // half and half
constexpr BlitFlags ALPHA_AUTO = 0x8;   // the sprite's alpha follows its layer's
constexpr BlitFlags TRANS_COLOR = 0x10;

constexpr BlitFlags RZ_ZOOMED = 0x100;
constexpr BlitFlags RZ_ROTOZOOMED = 0x200;
constexpr BlitFlags RZ_HQZOOMED = 0x800;
constexpr BlitFlags ZoomModeMask = 0xF00;

constexpr BlitFlags BLT_LIGHTEN = 0x1000;
constexpr BlitFlags BLT_DARKEN = 0x2000;
constexpr BlitFlags BLT_DYNAMIC = 0x4000;  // lightens a dark background and darkens a light one

// Sprite files may name these, but no blitter flips or turns by them.
constexpr BlitFlags FLIP_HORIZONTAL = 0x10000;
constexpr BlitFlags FLIP_VERTICAL = 0x20000;
constexpr BlitFlags ROTATE_90 = 0x100000;
constexpr BlitFlags ROTATE_180 = 0x200000;
constexpr BlitFlags ROTATE_270 = 0x300000;

// The point of the picture that stands at the sprite's position. Neither or both of an axis mean left or top.
constexpr BlitFlags GRAB_BOTTOM = 0x1000000;
constexpr BlitFlags GRAB_RIGHT = 0x2000000;
constexpr BlitFlags GRAB_HCENTER = 0x4000000;
constexpr BlitFlags GRAB_VCENTER = 0x8000000;
constexpr BlitFlags GRAB_CENTER = GRAB_HCENTER | GRAB_VCENTER;
constexpr BlitFlags HorizontalGrabMask = GRAB_RIGHT | GRAB_HCENTER;
constexpr BlitFlags VerticalGrabMask = GRAB_BOTTOM | GRAB_VCENTER;

// What CSpriteLayer::FindSpriteAt tests.
constexpr BlitFlags SPRITE_HIT_RADIUS = 0x10000000;
constexpr BlitFlags SPRITE_HIT_RECT = 0x40000000;

constexpr BlitFlags INVISIBLE = 0x80000000;

// The zoom at which a picture has its own size.
constexpr int32_t ZoomShift = 10;
constexpr int32_t NormalZoom = 1 << ZoomShift;
