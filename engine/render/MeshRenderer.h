#pragma once

#include <string>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/Mesh.h"

namespace wb::render {

/// Draws a model or a built mesh at its object's pose while it is enabled (`SetEnabled`). Copies of one model cost a
/// single draw call together, and a model is not even built until it is drawn or measured.
///     { "type": "MeshRenderer", "model": "Boats/Gondola", "palette": "red", "tint": "#FFFFFF80" }
/// With a "skeleton" (an object) it draws a jointed figure instead: for each object from there down whose name makes
/// a model, "<model>/<name>", that model at that object's pose.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    /// A mesh and the object whose pose it has.
    struct Part {
        Handle<Object> object;
        MeshPtr mesh;

        glm::mat4 Pose() const;
    };

    MeshRenderer() = default;
    explicit MeshRenderer(std::string model, std::string palette = {});
    explicit MeshRenderer(MeshPtr mesh);

    const std::string& Model() const { return mModel; }
    void SetModel(std::string model);

    /// One of the palettes in the model's recipe file, such as a rider's outfit; empty for the model's own.
    const std::string& Palette() const { return mPalette; }
    void SetPalette(std::string palette);

    /// Replaces the model. A clone does not take the mesh along.
    void SetMesh(MeshPtr mesh);

    /// Multiplies the colours; an alpha below 1 makes it see-through.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }

    /// In world space; a point at the object when there is nothing to draw.
    Bounds WorldBounds() const;

    const std::vector<Part>& Parts() const;

    /// Drawn from a skeleton, however many of its objects make a model.
    bool IsJointed() const { return !mMesh && mSkeleton; }

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void AddJoints(Object& joint) const;

    std::string mModel;
    std::string mPalette;
    Color mTint;
    Handle<Object> mSkeleton;
    MeshPtr mMesh;
    mutable std::vector<Part> mParts;  // empty until needed
};

}  // namespace wb::render
