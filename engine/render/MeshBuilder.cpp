/*
 * Sorts hand-made faces and placed meshes into a map of cells, keyed by grid square, surface kind
 * and switching distance. Triangles, quads and sweeps all end in AddFace, which appends to a
 * cell's own surface, while meshes and models go through AddPieces, which adds placements to the
 * cell's piece. Build joins the two halves of each cell, moves the pieces into one mesh and
 * empties the map.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Models.h"
#include "engine/render/detail/Scatter.h"

namespace wb::render {
namespace {

constexpr float kCellSize = 40;                  // metres: smaller cells cull better and cost more draw calls
// Half the diagonal is 20 m times the root of 2, about 28.28 m; 0.71 gives 28.4, rounded up so
// that the corners stay within it.
constexpr float kCellReach = kCellSize * 0.71f;  // from the middle of a cell to its corners

SurfaceKind KindOf(const Paint& paint) {
    // Alpha is tested first, so a see-through paint is glass even when it is marked as detail.
    if (paint.color.a < 1) return SurfaceKind::Glass;
    return paint.detail ? SurfaceKind::Detail : SurfaceKind::Solid;
}

/// The level direction to the right of the path at one of its points.
Vec3 RightAt(std::span<const Vec3> path, std::size_t index) {
    const Vec3 along = path[std::min(index + 1, path.size() - 1)] - path[index == 0 ? 0 : index - 1];
    // Along +z, (0, 0, 1), this gives (1, 0, 0). Where the path goes straight up or stands still
    // the length is 0, and +x stands in.
    const Vec3 right(along.z, 0, -along.x);
    const float length = glm::length(right);
    return length > 0 ? right / length : Vec3(1, 0, 0);
}

}  // namespace

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Paint& paint) {
    AddFace(std::array{a, b, c}, paint);
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Paint& paint) {
    AddFace(std::array{a, b, c, d}, paint);
}

void MeshBuilder::AddSweep(std::span<const Vec3> path, std::span<const Vec2> profile, std::span<const Paint> paints) {
    if (paints.empty()) return;
    for (std::size_t step = 1; step < path.size(); ++step) {
        const Vec3 nearRight = RightAt(path, step - 1);
        // The next step finds the same direction for this point, so neighbouring strips share
        // their corners and leave no gap at a bend.
        const Vec3 farRight = RightAt(path, step);
        const auto near = [&](const Vec2& point) { return path[step - 1] + nearRight * point.x + Vec3(0, point.y, 0); };
        const auto far = [&](const Vec2& point) { return path[step] + farRight * point.x + Vec3(0, point.y, 0); };
        for (std::size_t edge = 0; edge + 1 < profile.size(); ++edge) {
            AddQuad(near(profile[edge]), far(profile[edge]), far(profile[edge + 1]), near(profile[edge + 1]),
                    paints[std::min(edge, paints.size() - 1)]);
        }
    }
}

void MeshBuilder::AddMesh(const Mesh& mesh, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat4 transform = PoseMatrix(position, rotation, scale);
    if (!mesh.far) {
        AddPieces(mesh, transform, {}, nullptr);
        return;
    }
    // Both variants go into the cells of one point, which decides for the pair.
    const Vec3 at(transform * Vec4(mesh.bounds.Center(), 1));
    // The largest stretch counts, without the sign of a mirrored axis: farFrom 60 at scale (1, -2,
    // 1) gives 120. Whole metres serve as a map key, so meshes with the same distance share cells.
    const int metres = static_cast<int>(
        std::lround(mesh.farFrom * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})));
    AddPieces(mesh, transform, {metres, false}, &at);
    AddPieces(*mesh.far, transform, {metres, true}, &at);
}

void MeshBuilder::AddPieces(const Mesh& mesh, const glm::mat4& transform, Band band, const Vec3* at) {
    for (const MeshPiece& piece : mesh.pieces) {
        // Without a common point each piece goes by its own middle, so a long mesh can spread over
        // several cells.
        Cell& cell = CellAt(at ? *at : Vec3(transform * Vec4(piece.bounds.Center(), 1)), piece.kind, band);
        for (const auto& placement : piece.placements) {
            cell.piece.Add(placement.surface, transform * placement.transform);
        }
    }
}

void MeshBuilder::AddModel(std::string_view name, const Vec3& position, float yaw, std::string_view palette,
                           const Vec3& scale) {
    AddMesh(*LoadModel(name, palette), position, AngleAxis(yaw, kUp), scale);
}

MeshPtr MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>();
    for (auto& [key, cell] : mCells) {
        if (!cell.faces.indices.empty()) cell.piece.Add(cell.faces, glm::mat4(1));
        mesh->Add(std::move(cell.piece));
    }
    mCells.clear();
    return mesh;
}

MeshBuilder::Cell& MeshBuilder::CellAt(const Vec3& point, SurfaceKind kind, Band band) {
    // Squares are centred on multiples of 40 m: 50 / 40 = 1.25 rounds to 1, the square from 20 to
    // 60. Height plays no part.
    const auto index = [](float metres) { return static_cast<int>(std::lround(metres / kCellSize)); };
    const int x = index(point.x), z = index(point.z);
    Cell& cell = mCells[{x, z, kind, band}];
    cell.piece.kind = kind;
    if (band.metres > 0) {
        // The middle of the cell's square, which the near and the far cell share: the switch waits until the whole
        // square is beyond the distance.
        cell.piece.anchor = Vec3(static_cast<float>(x), 0, static_cast<float>(z)) * kCellSize;
        (band.isFar ? cell.piece.shownFrom : cell.piece.shownTo) = static_cast<float>(band.metres) + kCellReach;
    }
    return cell;
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, const Paint& paint) {
    const Vec3 area = glm::cross(corners[2] - corners[0], corners.back() - corners[1]);
    // A face without area has no normal to normalise. Leaving before mFaceCount moves on keeps the
    // shades of later faces unchanged.
    if (glm::length(area) == 0) return;
    const float brightness = 1 + paint.vary * SignedScatter(mFaceCount++);
    const Vec4 color(Vec3(paint.color.r, paint.color.g, paint.color.b) * brightness, paint.color.a);

    // The first corner picks the cell for the whole face, since its indices must refer to vertices
    // of one surface.
    Surface& faces = CellAt(corners[0], KindOf(paint), {}).faces;
    const auto first = static_cast<std::uint32_t>(faces.vertices.size());
    for (const Vec3& corner : corners) faces.AddVertex({corner, glm::normalize(area), color, paint.gloss, paint.glow});
    // A fan around the first corner: after 8 earlier vertices a quad adds 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        faces.indices.insert(faces.indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace wb::render
