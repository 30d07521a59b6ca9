/*
 * Grows triangle surfaces vertex by vertex, packs finished ones into runs that share everything
 * but position, and merges placed ones back into one surface. A piece only holds packed surfaces
 * with their transforms until it is merged, and a mesh gathers pieces. Bounds widen at each level,
 * from vertex to surface to piece to mesh, so they hold only while changes go through the adding
 * methods.
 */
#include "engine/render/Mesh.h"

namespace wb::render {

Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Bounds Transformed(const Bounds& bounds, const glm::mat4& transform) {
    // The size of empty bounds overflows to minus infinity, and multiplying that by a zero in the
    // matrix would give NaN.
    if (IsEmpty(bounds)) return bounds;
    const Vec3 center(transform * Vec4((bounds.min + bounds.max) * 0.5f, 1));
    const Vec3 half = (bounds.max - bounds.min) * 0.5f;
    // Absolute values find the farthest corner on each axis without visiting all eight. Half sizes
    // (2, 1, 1) turned by 90 degrees about y reach (1, 1, 2).
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                       glm::abs(Vec3(transform[2])) * half.z;
    return {center - reach, center + reach};
}

glm::mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, scales a point before it is turned.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::uint32_t Surface::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    bounds = Union(bounds, {vertex.position, vertex.position});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

namespace {

bool SharesAllButPosition(const PackedSurface::Run& run, const Vertex& vertex) {
    return run.normal == vertex.normal && run.color == vertex.color && run.gloss == vertex.gloss &&
           run.glow == vertex.glow;
}

void AppendIndices(std::vector<std::uint32_t>& indices, const PackedSurface& other, std::uint32_t first,
                   bool mirrored) {
    other.ForEachTriangle([&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
    });
}

}  // namespace

void Surface::Append(const Surface& other, const glm::mat4& transform) {
    const glm::mat3 linear(transform);
    // Keeps normals perpendicular under uneven scale: with scale (2, 1, 1), a normal along (1, 1,
    // 0) turns towards (0.5, 1, 0). The linear part must have an inverse, so no axis may be scaled
    // to 0.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = linear * vertex.position + Vec3(transform[3]);
        vertex.normal = glm::normalize(normalTransform * vertex.normal);
        AddVertex(vertex);
    }
    // Mirroring reverses the winding, so the last two corners swap: (0, 1, 2) is stored as (0, 2,
    // 1), offset by the vertices already here.
    const bool mirrored = glm::determinant(linear) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void Surface::Append(const PackedSurface& other, const glm::mat4& transform) {
    const glm::mat3 linear(transform);
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
    const auto first = static_cast<std::uint32_t>(vertices.size());
    other.ForEachRun([&](const Vertex& shared, std::span<const Vec3> positions) {
        Vertex vertex = shared;
        vertex.normal = glm::normalize(normalTransform * shared.normal);
        for (const Vec3& position : positions) {
            vertex.position = linear * position + Vec3(transform[3]);
            AddVertex(vertex);
        }
    });
    AppendIndices(indices, other, first, glm::determinant(linear) < 0);
}

PackedSurface::PackedSurface(const Surface& surface) : bounds(surface.bounds) {
    if (surface.vertices.size() <= kMostPlainVertices) {
        vertices = surface.vertices;
        longIndices = surface.indices;
        return;
    }
    positions.reserve(surface.vertices.size());
    for (const Vertex& vertex : surface.vertices) {
        // Only neighbours are joined. Equal values that come back later start a new run, which
        // keeps the vertices in order and the indices valid without renumbering.
        if (runs.empty() || !SharesAllButPosition(runs.back(), vertex))
            runs.push_back({vertex.normal, vertex.color, vertex.gloss, vertex.glow});
        positions.push_back(vertex.position);
        runs.back().end = static_cast<std::uint32_t>(positions.size());
    }
    runs.shrink_to_fit();
    // With 65536 vertices the highest index is 65535, which still fits in 16 bits.
    if (surface.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
        shortIndices.assign(surface.indices.begin(), surface.indices.end());
    } else {
        longIndices = surface.indices;
    }
}

Surface PackedSurface::Unpacked() const {
    Surface surface{.bounds = bounds};
    surface.vertices.reserve(positions.size());
    ForEachRun([&](const Vertex& shared, std::span<const Vec3> runPositions) {
        for (const Vec3& position : runPositions) {
            surface.vertices.push_back(shared);
            surface.vertices.back().position = position;
        }
    });
    AppendIndices(surface.indices, *this, 0, false);
    return surface;
}

void MeshPiece::Add(std::shared_ptr<const PackedSurface> surface, const glm::mat4& transform) {
    // Bounds and count are read before the pointer is moved into the placement, which leaves
    // `surface` null.
    bounds = Union(bounds, Transformed(surface->bounds, transform));
    vertexCount += surface->VertexCount();
    placements.push_back({std::move(surface), transform});
}

void MeshPiece::Add(const Surface& surface, const glm::mat4& transform) {
    Add(std::make_shared<const PackedSurface>(surface), transform);
}

Surface MeshPiece::Merged() const {
    Surface merged;
    for (const Placement& placement : placements) merged.Append(*placement.surface, placement.transform);
    return merged;
}

void Mesh::Add(MeshPiece piece) {
    // Bounds stay empty until a placement brings a vertex, so such a piece has nothing to draw.
    if (IsEmpty(piece.bounds)) return;
    bounds = Union(bounds, piece.bounds);
    pieces.push_back(std::move(piece));
}

std::size_t Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const MeshPiece& piece : pieces) {
        for (const auto& placement : piece.placements) count += placement.surface->IndexCount() / 3;
    }
    return count;
}

}  // namespace wb::render
