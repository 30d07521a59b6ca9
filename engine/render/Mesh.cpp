#include "engine/render/Mesh.h"

namespace wb::render {

Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Bounds Transformed(const Bounds& bounds, const glm::mat4& transform) {
    if (IsEmpty(bounds)) return bounds;
    const Vec3 center(transform * Vec4((bounds.min + bounds.max) * 0.5f, 1));
    const Vec3 half = (bounds.max - bounds.min) * 0.5f;
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                       glm::abs(Vec3(transform[2])) * half.z;
    return {center - reach, center + reach};
}

glm::mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::uint32_t Surface::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    bounds = Union(bounds, {vertex.position, vertex.position});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Surface::Append(const Surface& other, const glm::mat4& transform) {
    const glm::mat3 linear(transform);
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
    const bool mirrored = glm::determinant(linear) < 0;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = linear * vertex.position + Vec3(transform[3]);
        vertex.normal = glm::normalize(normalTransform * vertex.normal);
        AddVertex(vertex);
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

Surface&& Surface::Fitted() && {
    vertices.shrink_to_fit();
    indices.shrink_to_fit();
    return std::move(*this);
}

void MeshPiece::Add(std::shared_ptr<const Surface> surface, const glm::mat4& transform) {
    bounds = Union(bounds, Transformed(surface->bounds, transform));
    vertexCount += surface->vertices.size();
    placements.push_back({std::move(surface), transform});
}

Surface MeshPiece::Merged() const {
    Surface merged;
    for (const Placement& placement : placements) merged.Append(*placement.surface, placement.transform);
    return merged;
}

void Mesh::Add(MeshPiece piece) {
    if (IsEmpty(piece.bounds)) return;
    bounds = Union(bounds, piece.bounds);
    pieces.push_back(std::move(piece));
}

std::size_t Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const MeshPiece& piece : pieces) {
        for (const auto& placement : piece.placements) count += placement.surface->indices.size() / 3;
    }
    return count;
}

}  // namespace wb::render
