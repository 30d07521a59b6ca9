#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace wb::render {

/// Bounds that hold nothing yet.
inline const Bounds kNoBounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};

inline bool IsEmpty(const Bounds& bounds) {
    return bounds.min.x > bounds.max.x;
}

Bounds Union(const Bounds& a, const Bounds& b);
Bounds Transformed(const Bounds& bounds, const glm::mat4& transform);
glm::mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    float gloss = 0;  // 0 matt, 1 lacquered
    float glow = 0;   // 0 lit by the sun, 1 its own light
};

struct PackedSurface;

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to: clockwise as one looks at it.
struct Surface {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds = kNoBounds;

    std::uint32_t AddVertex(const Vertex& vertex);
    /// Faces keep facing outwards under a mirroring transform.
    void Append(const Surface& other, const glm::mat4& transform);
    void Append(const PackedSurface& other, const glm::mat4& transform);
};

/// A surface as it is kept once it is made, for the pieces of models and streets. A low-poly face's corners differ
/// only in position, so each run of vertices that share everything else holds that once, and indices take 16 bits
/// where they fit: the same triangles in less than half the room, read back to the bit. A small surface, which may be
/// merged every frame, stays as it is, to be read fastest.
struct PackedSurface {
    static constexpr std::size_t kMostPlainVertices = 400;

    /// What the vertices of a run share.
    struct Run {
        Vec3 normal;
        Vec4 color;
        float gloss = 0;
        float glow = 0;
        std::uint32_t end = 0;  // one past the run's last vertex
    };

    std::vector<Vertex> vertices;  // of a small surface, with `longIndices`; else none
    std::vector<Vec3> positions;
    std::vector<Run> runs;
    std::vector<std::uint16_t> shortIndices;  // when every index fits, else `longIndices`
    std::vector<std::uint32_t> longIndices;
    Bounds bounds = kNoBounds;

    PackedSurface() = default;
    explicit PackedSurface(const Surface& surface);

    std::size_t VertexCount() const { return vertices.size() + positions.size(); }
    std::size_t IndexCount() const { return shortIndices.size() + longIndices.size(); }
    /// Calls `visit(shared, positions)` for each run in order, `shared` holding all but the position.
    template <class Visit>
    void ForEachRun(Visit&& visit) const {
        for (const Vertex& vertex : vertices) visit(vertex, std::span<const Vec3>(&vertex.position, 1));
        std::uint32_t begin = 0;
        for (const Run& run : runs) {
            visit(Vertex{Vec3(0), run.normal, run.color, run.gloss, run.glow},
                  std::span<const Vec3>(positions.data() + begin, run.end - begin));
            begin = run.end;
        }
    }
    /// Calls `visit(a, b, c)` with the indices of each triangle in order.
    template <class Visit>
    void ForEachTriangle(Visit&& visit) const {
        const auto each = [&](const auto& indices) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
        };
        if (longIndices.empty()) {
            each(shortIndices);
        } else {
            each(longIndices);
        }
    }
    Surface Unpacked() const;
};

/// The first three are opaque, and each is dropped at a shorter distance than the one before.
enum class SurfaceKind {
    Solid,
    Ornament,  ///< things of about a metre, such as shutters and lamps
    Detail,    ///< things of a hand's breadth, such as railings
    Glass,     ///< see-through
};
inline constexpr std::array kSurfaceKinds{SurfaceKind::Solid, SurfaceKind::Ornament, SurfaceKind::Detail,
                                          SurfaceKind::Glass};

/// Surfaces of one kind that are culled as one and drawn in one call. They are merged only while they are in view,
/// so a mesh of a whole street takes little memory, and no time at all when nothing is drawn.
struct MeshPiece {
    struct Placement {
        std::shared_ptr<const PackedSurface> surface;
        glm::mat4 transform{1};
    };

    SurfaceKind kind = SurfaceKind::Solid;
    Bounds bounds = kNoBounds;
    std::vector<Placement> placements;
    std::size_t vertexCount = 0;  // of all the placements, kept by Add: culling asks for it every frame
    /// Drawn only while `anchor` is at least `shownFrom` and less than `shownTo` metres from the eye: so a simpler
    /// variant of a thing takes over from the full one in the distance, with neither or both never in view.
    float shownFrom = 0;
    float shownTo = std::numeric_limits<float>::infinity();
    Vec3 anchor{0};

    void Add(std::shared_ptr<const PackedSurface> surface, const glm::mat4& transform);
    /// Keeps a surface that is made for this piece alone.
    void Add(const Surface& surface, const glm::mat4& transform);
    Surface Merged() const;
};

/// What a MeshRenderer draws: a model (Models.h) or the work of a MeshBuilder.
struct Mesh {
    std::vector<MeshPiece> pieces;
    Bounds bounds = kNoBounds;
    /// A simpler variant with the same outline and colours, drawn in place of this one when the nearest point of
    /// `bounds` is more than `farFrom` metres away (times the copy's scale). Small faces there are a pixel or less.
    std::shared_ptr<const Mesh> far;
    float farFrom = 0;

    void Add(MeshPiece piece);
    std::size_t TriangleCount() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace wb::render
