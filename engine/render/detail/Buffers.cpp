#include "engine/render/detail/Buffers.h"

#include <cstring>

#include <QImage>

namespace wb::render::detail {

// A buffer that is filled anew in every frame, such as the small pieces' one, changes its size with what is in
// sight; the copies of it that we, Qt and the rasteriser make then leave holes of every size in the heap, which other
// blocks fill in part, and the heap grows. Sizes rounded up to an eighth of their power of two free and take the
// same blocks frame after frame instead.
constexpr qsizetype kLeastSteadyBytes = 16 << 10;
constexpr int kStepsAPowerOfTwo = 8;

qsizetype SteadySize(qsizetype bytes, qsizetype unit) {
    if (bytes < kLeastSteadyBytes) return bytes;
    qsizetype power = kLeastSteadyBytes;
    while (power * 2 <= bytes) power *= 2;
    const qsizetype step = std::max(power / kStepsAPowerOfTwo / unit, qsizetype{1}) * unit;
    return (bytes + step - 1) / step * step;
}

namespace {

/// The bytes into `bytes`, whose room is reused unless the renderer still holds it, with room at the end up to a
/// steady size, filled with zeros: unused vertices, or indices of triangles with no area.
template <class T>
void CopyInto(QByteArray& bytes, const std::vector<T>& items, qsizetype unit) {
    const auto size = static_cast<qsizetype>(items.size() * sizeof(T));
    bytes.resize(SteadySize(size, unit));
    if (bytes.isEmpty()) return;
    if (size > 0) std::memcpy(bytes.data(), items.data(), size);
    std::memset(bytes.data() + size, 0, bytes.size() - size);
}

template <class T>
QByteArray ExactBytes(const std::vector<T>& items) {
    return {reinterpret_cast<const char*>(items.data()), static_cast<qsizetype>(items.size() * sizeof(T))};
}

}  // namespace

GeometryBuffer::GeometryBuffer(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, gloss), Attribute::F32Type);  // and glow
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    // With every model centred on the camera, a model's depth bias alone decides when it is drawn.
    setBounds({-1, -1, -1}, {1, 1, 1});
}

void GeometryBuffer::Fill(const Surface& surface) {
    QByteArray& vertices = mVertices[mTurn];
    QByteArray& indices = mIndices[mTurn];
    CopyInto(vertices, surface.vertices, sizeof(Vertex));
    CopyInto(indices, surface.indices, 3 * sizeof(surface.indices[0]));
    Fill(vertices, indices);
    mTurn = 1 - mTurn;
}

void GeometryBuffer::FillOnce(const Surface& surface) {
    Fill(ExactBytes(surface.vertices), ExactBytes(surface.indices));
}

void GeometryBuffer::Fill(const QByteArray& vertices, const QByteArray& indices) {
    setVertexData(vertices);
    setIndexData(indices);
    update();
}

void InstanceTable::Add(const glm::mat4& pose, const Color& tint) {
    const auto row = [&](int i) { return QVector4D(pose[0][i], pose[1][i], pose[2][i], pose[3][i]); };
    const InstanceTableEntry entry{row(0), row(1), row(2), {tint.r, tint.g, tint.b, tint.a}, {}};
    QByteArray& table = mTables[mTurn];
    // Emptied only now: until the renderer took the table handed over since, it still held this one.
    if (std::exchange(mIsFresh, false)) table.resize(0);
    table.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
}

int InstanceTable::Count() const {
    return mIsFresh ? 0 : static_cast<int>(mTables[mTurn].size() / sizeof(InstanceTableEntry));
}

void InstanceTable::Submit() {
    mSubmitted = mIsFresh ? QByteArray() : mTables[mTurn];
    mTurn = 1 - mTurn;
    mIsFresh = true;
    markDirty();
}

QByteArray InstanceTable::getInstanceBuffer(int* instanceCount) {
    if (instanceCount) *instanceCount = static_cast<int>(mSubmitted.size() / sizeof(InstanceTableEntry));
    return mSubmitted;
}

TexturePixels TexturePixels::Of(const QImage& image) {
    return {image.size(), {reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()}};
}

QQuick3DTextureData* MakeTexture(const TexturePixels& pixels, QQuick3DObject* parent) {
    auto* texture = new QQuick3DTextureData(parent);
    texture->setFormat(QQuick3DTextureData::RGBA8);
    texture->setSize(pixels.size);
    texture->setTextureData(pixels.rgba);
    return texture;
}

}  // namespace wb::render::detail
