#include "engine/render/detail/Buffers.h"

#include <QImage>

namespace wb::render::detail {
namespace {

template <class T>
QByteArray Bytes(const std::vector<T>& items) {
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
    Fill(Bytes(surface.vertices), Bytes(surface.indices));
}

void GeometryBuffer::Fill(const QByteArray& vertices, const QByteArray& indices) {
    setVertexData(vertices);
    setIndexData(indices);
    update();
}

void InstanceTable::Add(const glm::mat4& pose, const Color& tint) {
    const auto row = [&](int i) { return QVector4D(pose[0][i], pose[1][i], pose[2][i], pose[3][i]); };
    const InstanceTableEntry entry{row(0), row(1), row(2), {tint.r, tint.g, tint.b, tint.a}, {}};
    mGathering.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
}

int InstanceTable::Count() const {
    return static_cast<int>(mGathering.size() / sizeof(InstanceTableEntry));
}

void InstanceTable::Submit() {
    mSubmitted = std::exchange(mGathering, {});
    mGathering.reserve(mSubmitted.size());  // the next frame shows about as many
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
