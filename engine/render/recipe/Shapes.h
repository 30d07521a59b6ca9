#pragma once

#include <vector>

#include "engine/render/recipe/Statement.h"

namespace wb::render::recipe {

/// Unpainted geometry in a statement's own space. Most shapes are a skin over a series of rings.
struct Shape {
    struct Face {
        std::vector<int> corners;  ///< three or four, as in Surface
        int band = 0;              ///< which gap between two rings it lies in
        int stripe = 0;            ///< which edge around the ring
        bool isEnd = false;        ///< part of a cap
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;

    /// The face's normal, twice its area long.
    Vec3 AreaVector(const Face& face) const;
};

/// The shape that the statement's keyword names. Throws Error.
Shape MakeShape(const Statement& statement);

}  // namespace wb::render::recipe
