#pragma once

#include "objects/skobject.h"

// A rock. It tumbles by adding up its three angles, so that rates below one step a tick count too, and whatever
// orientation it was given is lost at its first update.
class SKAsteroid final : public SKObject {
public:
    explicit SKAsteroid(SKScene& scene);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void SetProperty(const DefKey& key, PropertyId id) override;
};
