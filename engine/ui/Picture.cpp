/*
 * Makes pictures of three kinds: bitmaps that hold their pixels, and drawings and glyphs that hold
 * just a name and a nominal size and are painted at whatever size is asked for. Painting goes
 * through Paint, and Render puts a cache of small results in front of it. Whatever needs the
 * pixels of a picture itself, such as Pixel and the encoders, gets them from Pixels. Input that is
 * missing, damaged or too large gives an empty picture, which the other methods accept.
 */
#include "engine/ui/Picture.h"

#include <QBuffer>
#include <QCache>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/PictureData.h"

namespace wb::ui {

using detail::PictureData;
using detail::ToQt;

namespace {

// The size that a glyph reports and is encoded at; on screen it is painted at the size asked for.
constexpr int kGlyphSide = 96;
constexpr int kRenderCacheBytes = 24 << 20;
// Icons come back at the same sizes in many places. A backdrop or a banner is shown by one item at a time, which keeps
// its texture: a copy of its pixels here would only take room, megabytes for a full window.
constexpr qsizetype kLargestCachedRender = 256 << 10;

/// Null when there is no such file. Shipped drawings never change, so they are parsed once for the process.
QSvgRenderer* FindDrawing(const QString& name) {
    // Never destroyed and never emptied, so the pointers handed out stay good for the life of the
    // process.
    static auto& drawings = *new std::map<QString, std::unique_ptr<QSvgRenderer>>;
    // A missing file leaves a null entry, so it too is looked up only once.
    const auto [entry, isNew] = drawings.try_emplace(name);
    if (isNew) {
        if (const auto svg = storage::ReadResource("icons/" + name.toStdString() + ".svg")) {
            entry->second = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(*svg));
        }
    }
    return entry->second && entry->second->isValid() ? entry->second.get() : nullptr;
}

void PaintGlyph(QPainter& painter, const QString& name, QSize pixels) {
    QFont font("Material Icons");
    font.setPixelSize(pixels.height());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // The font turns a name into one square glyph through a ligature; an unknown name stays a row of letters.
    if (QFontMetrics(font).horizontalAdvance(name) > 1.5 * pixels.height()) {
        // At a height of 96 anything wider than 144 counts as letters. Nothing is drawn then, and
        // the image stays transparent.
        return log::Error("The icon font has no glyph \"{}\"", name.toStdString());
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect({}, pixels), Qt::AlignCenter, name);
}

QImage Paint(const PictureData& picture, QSize pixels) {
    if (picture.kind == PictureData::Kind::Bitmap) {
        // Stretches to exactly this size; keeping the proportions is up to the caller.
        return picture.bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the painting covers only part of it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (picture.kind == PictureData::Kind::Glyph) {
        PaintGlyph(painter, picture.name, pixels);
    } else {
        // Not null: Named makes a drawing only after finding it, and found ones are never dropped.
        FindDrawing(picture.name)->render(&painter, image.rect());
    }
    return image;
}

bool IsAllowed(QSize size) {
    // The sides are checked first, which keeps the product within an int. At a width of 8192, a
    // height of 4882 passes and 4883 does not. An unknown size, which Qt gives as -1 by -1, counts
    // as empty.
    return !size.isEmpty() && std::max(size.width(), size.height()) <= Picture::kMaxSide &&
           size.width() * size.height() <= Picture::kMaxPixels;
}

QImage Pixels(const Picture& picture) {
    const PictureData* data = PictureData::Of(picture);
    if (!data) return {};
    return data->kind == PictureData::Kind::Bitmap ? data->bitmap : data->Render(data->size);
}

std::string Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    return !image.isNull() && image.save(&buffer, format, quality) ? buffer.data().toStdString() : std::string();
}

}  // namespace

Picture PictureData::Wrap(PictureData data) {
    Picture picture;
    // Const from here on, which is what lets copies of a picture share it.
    picture.mData = std::make_shared<const PictureData>(std::move(data));
    return picture;
}

Picture PictureData::FromImage(QImage image) {
    // Braced initializers run in order, so the size is read before the image is moved away.
    return image.isNull() ? Picture() : Wrap({.size = image.size(), .bitmap = std::move(image)});
}

QImage PictureData::Render(QSize pixels) const {
    static auto& cache = *new QCache<QString, QImage>(kRenderCacheBytes);
    // The cache key of the bitmap tells nameless bitmaps apart. The name comes last, so spaces in
    // it cannot be confused with the numbers.
    const QString key = QString::asprintf("%d %d %d %lld ", static_cast<int>(kind), pixels.width(), pixels.height(),
                                          bitmap.cacheKey()) +
                        name;
    // The copy shares its pixels and outlives the entry, which a later insert may evict.
    if (const QImage* known = cache.object(key)) return *known;
    const QImage image = Paint(*this, pixels);
    // An image of 256 by 256 at 4 bytes a pixel is exactly at the limit and is still kept.
    if (image.sizeInBytes() > kLargestCachedRender) return image;
    // The cache owns the copy and counts its bytes, dropping the least recently used entries when
    // full.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

Picture Picture::Named(std::string_view name) {
    const QSvgRenderer* drawing = FindDrawing(ToQt(name));
    if (!drawing) {
        log::Error("There is no picture \"icons/{}.svg\"", name);
        return {};
    }
    return PictureData::Wrap({PictureData::Kind::Drawing, drawing->defaultSize(), ToQt(name)});
}

Picture Picture::Glyph(std::string_view name) {
    // The name is not checked here; an unknown one is logged when it is painted.
    return PictureData::Wrap({PictureData::Kind::Glyph, {kGlyphSide, kGlyphSide}, ToQt(name)});
}

Picture Picture::Decode(std::string_view bytes) {
    const char* format = bytes.starts_with("\x89PNG") ? "png" : bytes.starts_with("\xFF\xD8\xFF") ? "jpeg" : nullptr;
    if (!format || bytes.size() > kMaxBytes) return {};
    // Does not copy the bytes, which is enough because decoding finishes before the return.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    // Holds the reader to the format found above, so no other decoder gets to try the data.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // The size comes from the header, so a picture over the limits is refused before its pixels
    // are decoded. A failed read gives a null image, which becomes an empty picture.
    return IsAllowed(reader.size()) ? PictureData::FromImage(reader.read()) : Picture();
}

Picture Picture::Filled(int width, int height, Color color) {
    if (!IsAllowed({width, height})) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(ToQt(color));
    return PictureData::FromImage(std::move(image));
}

bool Picture::operator==(const Picture& other) const {
    // Also true of two empty pictures. Bitmaps have no name, so they are equal only by sharing
    // their data.
    if (mData == other.mData) return true;
    return mData && other.mData && !mData->name.isEmpty() && mData->kind == other.mData->kind &&
           mData->name == other.mData->name;
}

std::string Picture::Name() const {
    return mData ? mData->name.toStdString() : std::string();
}

int Picture::Width() const {
    return mData ? mData->size.width() : 0;
}

int Picture::Height() const {
    return mData ? mData->size.height() : 0;
}

Color Picture::Pixel(int x, int y) const {
    const QImage image = Pixels(*this);
    return image.valid(x, y) ? detail::FromQt(image.pixelColor(x, y)) : Color{0, 0, 0, 0};
}

Picture Picture::Resampled(int width, int height) const {
    // Paints a drawing or a glyph afresh instead of scaling pixels, so it stays sharp; the result
    // is a bitmap and has no name.
    return mData && IsAllowed({width, height}) ? PictureData::FromImage(Paint(*mData, {width, height})) : Picture();
}

std::string Picture::EncodeJpeg(int quality) const {
    return Encode(Pixels(*this), "jpeg", quality);
}

std::string Picture::EncodePng() const {
    // Minus one leaves the compression to Qt's default.
    return Encode(Pixels(*this), "png", -1);
}

}  // namespace wb::ui
