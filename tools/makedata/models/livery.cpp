/*
 * Decides the colour of each texel. The constructor reads the skins and markings among the model's
 * children; ColorAt then picks the skin that lies on top at a spot and lets its finish work out
 * the colour. The model is kept by reference and must outlive the Livery.
 */
#include "tools/makedata/models/livery.h"

#include "tools/makedata/models/numbers.h"

#include <algorithm>

Livery::Livery(const Element& model) : model(model), plateSize(model.Number("plate", 0.14))
{
    if (plateSize <= 0)
        model.Fail("'plate' must be more than 0");

    for (const Element& child : model.children) {
        if (child.tag == "skin") {
            skins[child.Get("name")] = {ParseColor(child.Get("colour")), &FinishOf(child)};
        } else if (Describes(child)) {
            // The skin is looked up and copied here, so it must stand before the marking in the
            // model.
            markings.push_back({FindSkin(child.Get("skin")), ReadTriple(child, "at", {}),
                                ReadTriple(child, "size", {1, 1, 1}) * 0.5, child.Number("sweep", 0),
                                child.tag == "disc"});
        }
    }
}

bool Livery::Describes(const Element& element)
{
    return element.tag == "skin" || element.tag == "stripe" || element.tag == "disc";
}

const Livery::Skin& Livery::FindSkin(const std::string& name) const
{
    const auto skin = skins.find(name);
    if (skin == skins.end())
        model.Fail("the model has no skin '" + name + "'");
    return skin->second;
}

Color Livery::ColorAt(const Skin& skin, const Spot& spot) const
{
    const Skin* topmost = &skin;
    // The last marking that covers the point wins. Whether paint takes at all depends on the skin
    // beneath, not on the marking's.
    for (const Marking& marking : markings) {
        if (skin.finish->takesPaint && marking.Covers(spot.position * plateSize))
            topmost = &marking.skin;
    }
    return topmost->finish->apply(topmost->color, spot);
}

bool Livery::Marking::Covers(const Triple& point) const
{
    // Taking the absolute x lets one marking serve both sides. With a sweep of 0.5, the middle
    // lies 0.2 lower in z at 0.4 outwards.
    const double outwards = std::abs(point.x) - centre.x;
    const Triple offset{outwards / halfSize.x, (point.y - centre.y) / halfSize.y,
                        (point.z - centre.z + sweep * outwards) / halfSize.z};
    return isRound ? Length(offset) < 1 : std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}) < 1;
}
