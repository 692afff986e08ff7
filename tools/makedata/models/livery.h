#pragma once

#include "tools/makedata/models/finishes.h"

#include <map>

// What a model's surface looks like: its named skins, and the markings painted across them.
class Livery {
public:
    struct Skin {
        Color color;
        const Finish* finish;
    };

    explicit Livery(const Element& model);

    // Whether a child of a <model> is a skin or a marking.
    static bool Describes(const Element& element);

    // The length of a hull plate in world units.
    double PlateSize() const { return plateSize; }

    const Skin& FindSkin(const std::string& name) const;
    Color ColorAt(const Skin& skin, const Spot& spot) const;

private:
    // Covers a box, or the ball inside it, on both sides of the model. `sweep` shears it back towards the wing tips.
    struct Marking {
        bool Covers(const Triple& point) const;

        Skin skin;
        Triple centre;
        Triple halfSize;
        double sweep;
        bool isRound;
    };

    const Element& model;
    double plateSize;
    std::map<std::string, Skin> skins;
    std::vector<Marking> markings;
};
