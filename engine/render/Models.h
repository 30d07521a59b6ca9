#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

/// Models are built from the recipes in resources/models (docs/models.md) on first use and then shared.
namespace wb::render {

/// "Boats/Gondola" is `model Gondola` in resources/models/Boats.model. `palette` recolours it; empty means its own
/// colours. A missing model or palette, or a broken recipe, is logged by name and gives an empty mesh, never null.
MeshPtr LoadModel(std::string_view name, std::string_view palette = {});

bool ModelExists(std::string_view name);

/// The full names of the models in one recipe file ("Houses"), in the file's order, without those marked `part`.
std::vector<std::string> ModelNames(std::string_view file);

/// The palettes of one recipe file, in the file's order.
std::vector<std::string> PaletteNames(std::string_view file);

}  // namespace wb::render
