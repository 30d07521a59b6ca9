#pragma once

#include <array>
#include <map>

#include "engine/render/Mesh.h"
#include "engine/render/recipe/Shapes.h"

namespace wb::render::recipe {

/// Colours by name, as they are written in the recipe.
using Palette = std::map<std::string, std::string, std::less<>>;

/// A model while it is being made: one surface of each kind.
struct Surfaces {
    std::array<Surface, kSurfaceKinds.size()> byKind;

    Surface& Of(SurfaceKind kind) { return byKind[static_cast<std::size_t>(kind)]; }
};

/// Gives a shape the colours, finish and normals that its statement asks for. `copy` counts the statement's repeats.
Surfaces PaintShape(const Shape& shape, const Statement& statement, const Palette& palette, int copy);

}  // namespace wb::render::recipe
