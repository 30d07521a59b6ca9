#pragma once

#include <array>

#include <QMatrix4x4>
#include <QQuick3DGeometry>
#include <QQuick3DInstancing>
#include <QQuick3DTextureData>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"

class QImage;

/// Our data in the forms that Qt Quick 3D takes.
namespace wb::render::detail {

inline QVector3D ToQt(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline QMatrix4x4 ToQt(const glm::mat4& matrix) {
    return QMatrix4x4(glm::value_ptr(matrix)).transposed();
}

inline QVector4D ToQt(const Vec4& vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

inline Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// The room to give a buffer of `bytes` that is filled anew every frame: a whole number of `unit`s, and steady while
/// its contents change a little.
qsizetype SteadySize(qsizetype bytes, qsizetype unit);

class GeometryBuffer : public QQuick3DGeometry {
public:
    explicit GeometryBuffer(QQuick3DObject* parent);

    /// For contents that change from frame to frame: the buffers keep a steady size, and two pairs of them take turns,
    /// so that the one filled is no longer shared with the frame before and is written in its own room.
    void Fill(const Surface& surface);
    /// Vertices and indices already in the form that a surface's would take.
    void Fill(const QByteArray& vertices, const QByteArray& indices);
    /// For contents that stay: the buffers take no more room than they need.
    void FillOnce(const Surface& surface);

private:
    std::array<QByteArray, 2> mVertices;
    std::array<QByteArray, 2> mIndices;
    int mTurn = 0;
};

/// The poses and tints of the copies that one draw call shows.
class InstanceTable : public QQuick3DInstancing {
public:
    using QQuick3DInstancing::QQuick3DInstancing;

    void Add(const glm::mat4& pose, const Color& tint);
    int Count() const;

    /// Hands over what was added since the last time.
    void Submit();

private:
    QByteArray getInstanceBuffer(int* instanceCount) override;

    // Two tables take turns, so that the one gathered into is no longer shared with the copy that the renderer took
    // two frames before, and is refilled in its own room rather than in a block taken and freed every frame.
    std::array<QByteArray, 2> mTables;
    int mTurn = 0;
    bool mIsFresh = true;  // nothing gathered into this turn's table since it was last handed over
    QByteArray mSubmitted;
};

/// A picture's pixels in the one copy that every texture made of it shares.
struct TexturePixels {
    QSize size;
    QByteArray rgba;

    /// The channels are taken as they are, premultiplied or not.
    static TexturePixels Of(const QImage& image);
};

QQuick3DTextureData* MakeTexture(const TexturePixels& pixels, QQuick3DObject* parent);

}  // namespace wb::render::detail
