/*
 * Forwards the free functions for models to one shared library object, which reads its recipe
 * files from the program's resources.
 */
#include "engine/render/Models.h"

#include <fmt/format.h>

#include "engine/core/RunLocal.h"
#include "engine/render/recipe/ModelLibrary.h"
#include "engine/storage/Resources.h"

namespace wb::render {
namespace {

struct ShippedModels : recipe::ModelLibrary {
    // The library asks for a file by its bare name, and this reader adds folder and ending:
    // "Boats" becomes "models/Boats.model".
    ShippedModels()
        : ModelLibrary(
              [](std::string_view file) { return storage::ReadResource(fmt::format("models/{}.model", file)); }) {}
};

RunLocal<ShippedModels> sModels;

}  // namespace

MeshPtr LoadModel(std::string_view name, std::string_view palette) {
    return sModels->Load(name, palette);
}

bool ModelExists(std::string_view name) {
    return sModels->Exists(name);
}

std::vector<std::string> ModelNames(std::string_view file) {
    return sModels->ModelNames(file);
}

std::vector<std::string> PaletteNames(std::string_view file) {
    return sModels->PaletteNames(file);
}

}  // namespace wb::render
