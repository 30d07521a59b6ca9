#pragma once

#include <map>
#include <span>
#include <string_view>
#include <tuple>

#include "engine/render/Mesh.h"

namespace wb::render {

struct Paint {
    Color color;          ///< an alpha below 1 makes glass
    float gloss = 0;      ///< 0 matt, 1 lacquered
    float glow = 0;       ///< 0 lit by the sun, 1 its own light
    float vary = 0;       ///< each face is up to this share lighter or darker: 0.06 reads as masonry
    bool detail = false;  ///< see SurfaceKind::Detail
};

/// Merges static geometry, such as a stretch of canal with its houses, into one mesh for a MeshRenderer. The mesh is
/// cut into cells that are culled separately, so it may be hundreds of metres long. Adding a model copies nothing.
class MeshBuilder {
public:
    /// Corners run clockwise as one looks at the visible side.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Paint& paint);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Paint& paint);

    /// Drags a cross-section along a path: quay walls, pavements, kerbs. In `profile`, x is metres to the right of
    /// the path and y metres above it. List its points from left to right over the top, so that the visible side is
    /// to the left of each edge; edge i gets paints[i], or the last paint.
    void AddSweep(std::span<const Vec3> path, std::span<const Vec2> profile, std::span<const Paint> paints);

    /// A negative scale mirrors. A mesh with a far variant brings both, each shown at its distances.
    void AddMesh(const Mesh& mesh, const Vec3& position, const Quat& rotation = Quat(), const Vec3& scale = Vec3(1));
    /// AddMesh of LoadModel(name, palette), turned `yaw` degrees to the right.
    void AddModel(std::string_view name, const Vec3& position, float yaw = 0, std::string_view palette = {},
                  const Vec3& scale = Vec3(1));

    /// Leaves the builder empty.
    MeshPtr Build();

private:
    struct Cell {
        MeshPiece piece;
        Surface faces;
    };

    /// Which variants a cell holds: all of a mesh without one, or the near or the far one, switching at `metres`.
    struct Band {
        int metres = 0;
        bool isFar = false;

        auto operator<=>(const Band&) const = default;
    };

    Cell& CellAt(const Vec3& point, SurfaceKind kind, Band band);
    void AddPieces(const Mesh& mesh, const glm::mat4& transform, Band band, const Vec3* at);
    void AddFace(std::span<const Vec3> corners, const Paint& paint);

    std::map<std::tuple<int, int, SurfaceKind, Band>, Cell> mCells;
    std::uint32_t mFaceCount = 0;
};

}  // namespace wb::render
