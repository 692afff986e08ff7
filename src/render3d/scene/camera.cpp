/*
 * Centres a camera's projection in its viewport and writes the ClipRect shared by the renderer, so
 * the viewport applied last limits what is drawn.
 */
#include "render3d/scene/camera.h"

#include "render3d/raster/render_state.h"

#include <algorithm>

G3DCamera::G3DCamera(const Rect& viewport, Fixed clipDistance)
    : ClipDistance(clipDistance), Viewport(viewport), CentreX((viewport.left + viewport.right) / 2),
      CentreY((viewport.top + viewport.bottom) / 2)
{
    ApplyViewport();
}

void G3DCamera::ApplyViewport() const
{
    ClipRect.left = std::clamp(Viewport.left, 0, ScreenWidth);
    ClipRect.top = std::clamp(Viewport.top, 0, ScreenHeight);
    // Clamped from the left edge just written, so a viewport wholly off the frame leaves an empty
    // rectangle.
    ClipRect.right = std::clamp(Viewport.right, ClipRect.left, ScreenWidth);
    ClipRect.bottom = std::clamp(Viewport.bottom, ClipRect.top, ScreenHeight);
}

void G3DCamera::LookAt(const Vec3& forward, const Vec3& up)
{
    Mat3 axes;
    // Camera y points down, hence the negated up.
    axes.SetRows(Vec3::Cross(forward, up), -up, forward);
    ViewMatrix = axes.Transpose();
    ViewVector = {0, 0, FixedOne};
}
