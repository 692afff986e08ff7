#pragma once

#include "engine/graphics/layer.h"

struct CImage;

// Captures everything that is drawn below it into a picture, and then tears that picture into bands that slide apart,
// one pair after another from the top. It draws nothing itself: a sprite above it shows the picture. A picture that is
// not as large as the layer is never touched.
class SKTearLayer final : public CLayer {
public:
    // A band moves by `bandShift` pairs of pixels a step.
    SKTearLayer(CImage& picture, int32_t bandShift, int32_t bandHeight);

    void Arm();  // to capture in the next frame
    void Step();
    void Stop();
    bool IsTearing() const { return tearing; }

    void Draw(const DrawTarget& target) override;

private:
    void ShiftBands();

    CImage& picture;
    int32_t bandShift;
    int32_t bandHeight;
    int32_t bandStep = 0;  // steps since the capture
    bool armed = false;
    bool tearing = false;
};
