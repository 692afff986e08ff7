#pragma once

#include "render3d/maths/mat3.h"

class G3DCamera;
struct G3DModel;

// How a model stands before the camera.
struct ModelView {
    Mat3 rotation;  // from the model's space to camera space
    Vec3 centre;
    Fixed nearestCorner = 0;  // a face is dropped when a corner's depth is below this
    bool lit = false;
};

// Draws the faces that turn their front to the camera. Nothing is cut to fit: a face with a corner too near, or too far
// off the screen, is dropped whole.
void DrawModel(const G3DModel& model, const ModelView& view, const G3DCamera& camera);
