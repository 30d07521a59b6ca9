/*
 * Builds object trees from templates by driving an `Assembler` in a fixed order: add everything,
 * resolve references, release the root.
 */
#include "engine/core/Template.h"

#include "engine/core/detail/Assembler.h"
#include "engine/storage/Resources.h"

namespace wb {

Template Template::Define(std::string path, std::string_view text) {
    Template defined(std::move(path));
    try {
        Assembler::Define(defined, json::Parse(text, {.allowComments = true}));
    } catch (const json::Error& error) {
        throw TemplateError(defined.Path() + ": " + error.what());
    }
    return defined;
}

bool Template::Exists() const {
    return Assembler::IsDefined(*this) || storage::ResourceExists(mPath + ".json");
}

std::string Template::Name() const {
    const json::Value& name = Assembler::Description(*this)["name"];
    // "Prefabs/Mast" gives "Mast"; without a slash, `rfind` returns `npos`, adding 1 wraps to 0,
    // and the whole path is the name.
    return name.IsString() ? name.AsString() : mPath.substr(mPath.rfind('/') + 1);
}

Object& Template::Instantiate(Object* parent) const {
    Assembler assembler(*this, parent);
    assembler.AddEverything();
    // Waits until the whole tree is added, as a reference may point to a later object.
    assembler.ResolveReferences();
    return assembler.Release();
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    Assembler assembler(*this, parent);
    assembler.AddEverything();
    assembler.ResolveReferences();
    // Replaces the template's own root pose before the tree is released to the caller.
    assembler.Root().SetPose(position, rotation);
    return assembler.Release();
}

}  // namespace wb
