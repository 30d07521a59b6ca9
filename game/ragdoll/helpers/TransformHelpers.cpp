/*
 * Flattens a tree of bones into a list, and copies, searches or renames bones through such lists.
 * A parent stands ahead of its children in a list, which the copying relies on. A list is a
 * snapshot of pointers, so it does not follow later changes to the tree.
 */
#include "game/ragdoll/helpers/TransformHelpers.h"

#include <algorithm>

namespace wb::game::TransformHelpers {
namespace {

// In a search for active objects an inactive child cuts off its whole branch, whatever lies below
// it. The starting bone is added without a test.
void Collect(Object& bone, Search search, Hierarchy& bones) {
    bones.push_back(&bone);
    for (Object* child : bone.Children()) {
        if (search == Search::All || child->IsActiveSelf()) Collect(*child, search, bones);
    }
}

}  // namespace

Hierarchy GetHierarchy(Object& root, Search search) {
    Hierarchy bones;
    Collect(root, search, bones);
    return bones;
}

Hierarchy CreateDuplicateHierarchy(Object& root, std::string_view suffix) {
    const Hierarchy sources = GetHierarchy(root);
    Hierarchy copies;
    for (const Object* source : sources) {
        // The copies grow in step with the sources, so a parent's index among the sources also
        // finds its copy. Depth-first order ensures that this copy has been made by now.
        Object* parent =
            source == &root ? root.Parent() : copies[std::ranges::find(sources, source->Parent()) - sources.begin()];
        Object& copy = Object::Create(source->Name() + std::string(suffix), parent);
        copy.SetLocalPosition(source->LocalPosition());
        copy.SetLocalRotation(source->LocalRotation());
        copy.SetLocalScale(source->LocalScale());
        copy.SetLayer(source->Layer());
        copies.push_back(&copy);
    }
    return copies;
}

Object* GetTransformInHierarchy(std::string_view transformName, const Hierarchy& hierarchy,
                                SearchNamespacesMode searchMode, char namespaceDelimeter) {
    const auto match = std::ranges::find_if(hierarchy, [&](const Object* bone) {
        const std::string_view name = bone->Name();
        // Compares what follows the last delimiter, so "a:b:Hips" is found as "Hips". Without a
        // delimiter, npos + 1 is 0 and the whole name is compared.
        return name == transformName || (searchMode == SearchNamespacesMode::Ignore &&
                                         name.substr(name.rfind(namespaceDelimeter) + 1) == transformName);
    });
    return match != hierarchy.end() ? *match : nullptr;
}

Object* GetTransformInHierarchy(std::string_view transformName, Object& root, SearchNamespacesMode searchMode,
                                char namespaceDelimeter) {
    return GetTransformInHierarchy(transformName, GetHierarchy(root, Search::All), searchMode, namespaceDelimeter);
}

void ClearNamespace(Object& bone, char namespaceDelimeter) {
    // Cuts after the first delimiter, so "a:b:Hips" becomes "b:Hips"; a name without one stays as
    // it is.
    bone.SetName(bone.Name().substr(bone.Name().find(namespaceDelimeter) + 1));
}

void ClearNamespace(const Hierarchy& hierarchy, char namespaceDelimeter) {
    for (Object* bone : hierarchy) ClearNamespace(*bone, namespaceDelimeter);
}

void SetNamespace(Object& bone, const std::string& namespaceString, char namespaceDelimeter) {
    // Clearing first keeps name spaces from piling up: "old:Hips" set to "rig" becomes "rig:Hips",
    // not "rig:old:Hips".
    ClearNamespace(bone, namespaceDelimeter);
    bone.SetName(namespaceString + namespaceDelimeter + bone.Name());
}

void SetNamespace(const Hierarchy& hierarchy, const std::string& namespaceString, char namespaceDelimeter) {
    for (Object* bone : hierarchy) SetNamespace(*bone, namespaceString, namespaceDelimeter);
}

}  // namespace wb::game::TransformHelpers
