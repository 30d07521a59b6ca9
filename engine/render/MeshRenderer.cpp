/*
 * Turns a model name, a skeleton or a ready mesh into a list of parts, each a mesh with the object
 * that places it. Parts() builds the list when first asked and keeps it; the setters clear it, so
 * that the next call builds it anew.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/render/Models.h"

namespace wb::render {

WB_REGISTER_COMPONENT(MeshRenderer);

MeshRenderer::MeshRenderer(std::string model, std::string palette)
    : mModel(std::move(model)), mPalette(std::move(palette)) {}

MeshRenderer::MeshRenderer(MeshPtr mesh) : mMesh(std::move(mesh)) {}

void MeshRenderer::Configure(Fields& field) {
    field("model", mModel);
    field("palette", mPalette);
    field("tint", mTint);
    field("skeleton", mSkeleton);
}

// A wrong name is reported now, so that it shows where nothing is ever drawn too.
void MeshRenderer::OnCreated() {
    if (mModel.empty()) return;
    // Looking for joints builds the part list already here; a plain model is only asked for by
    // name, not loaded.
    if (mSkeleton ? Parts().empty() : !ModelExists(mModel)) {
        log::Error("There is no model '{}' for '{}'", mModel, Owner().Path());
    }
}

void MeshRenderer::SetModel(std::string model) {
    mModel = std::move(model);
    // A mesh wins over a model in Parts(), so it has to go or the new name would have no effect.
    mMesh.reset();
    mParts.clear();
}

void MeshRenderer::SetPalette(std::string palette) {
    mPalette = std::move(palette);
    mParts.clear();
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    mModel.clear();
    mMesh = std::move(mesh);
    mParts.clear();
}

const std::vector<MeshRenderer::Part>& MeshRenderer::Parts() const {
    // An empty list counts as not yet built. Objects added under the skeleton later are not picked
    // up until a setter clears the list.
    if (!mParts.empty()) return mParts;
    if (mMesh) {
        mParts.push_back({Owner(), mMesh});
    } else if (mSkeleton) {
        AddJoints(*mSkeleton);
    } else if (!mModel.empty()) {
        mParts.push_back({Owner(), LoadModel(mModel, mPalette)});
    }
    return mParts;
}

void MeshRenderer::AddJoints(Object& joint) const {
    const std::string model = mModel + "/" + joint.Name();
    // Joints without a model are normal, and LoadModel would log each as missing. Model "Rider"
    // and joint "Arm" make "Rider/Arm".
    if (ModelExists(model)) mParts.push_back({joint, LoadModel(model, mPalette)});
    for (Object* child : joint.Children()) AddJoints(*child);
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds bounds = kNoBounds;
    for (const Part& part : Parts()) {
        // The list outlives the call that built it, so the handle is tested before Pose()
        // dereferences it.
        if (part.object) bounds = Union(bounds, Transformed(part.mesh->bounds, part.Pose()));
    }
    return IsEmpty(bounds) ? Bounds{Owner().Position(), Owner().Position()} : bounds;
}

glm::mat4 MeshRenderer::Part::Pose() const {
    return PoseMatrix(object->Position(), object->Rotation(), object->Scale());
}

}  // namespace wb::render
