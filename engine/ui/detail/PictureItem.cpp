/*
 * Paints a picture, with its tint, rounded corners and partial fill, into an image that the scene
 * graph shows as one texture. A change marks the image stale and asks for a polish; `updatePolish`
 * composes it, and `updatePaintNode` uploads it and lets the pixels go. `mIsStale` and
 * `mImageIsNew` carry the work from one step to the next, so several changes before a frame cost
 * one composition.
 */
#include "engine/ui/detail/PictureItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

#include "engine/ui/detail/Kit.h"
#include "engine/ui/detail/PictureData.h"

namespace wb::ui::detail {
namespace {

// Expects premultiplied 32-bit pixels, so the tint's alpha scales the colour channels as well: red
// 200 with a tint of red 128 and alpha 128 gives 200 * 128 * 128 / 65025 = 50.
void Multiply(QImage& image, const QColor& color) {
    const int alpha = color.alpha();
    const auto scaled = [alpha](int channel, int factor) { return channel * factor * alpha / (255 * 255); };
    const QRgb tint = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(scaled(qRed(pixel), qRed(tint)), scaled(qGreen(pixel), qGreen(tint)),
                          scaled(qBlue(pixel), qBlue(tint)), scaled(qAlpha(pixel), 255));
        }
    }
}

QImage Masked(const QImage& image, const QPainterPath& shape) {
    QImage masked(image.size(), QImage::Format_ARGB32_Premultiplied);
    masked.fill(Qt::transparent);
    QPainter painter(&masked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, image);
    return masked;
}

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt does not call `updatePaintNode`.
    setFlag(ItemHasContents);
    for (const auto signal : {&PictureItem::sourceChanged, &PictureItem::colorChanged, &PictureItem::radiusChanged,
                              &PictureItem::fillChanged, &PictureItem::looksChanged}) {
        connect(this, signal, this, &PictureItem::Invalidate);
    }
    connect(this, &QQuickItem::widthChanged, this, &PictureItem::Invalidate);
    connect(this, &QQuickItem::heightChanged, this, &PictureItem::Invalidate);
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        // Catches up on changes made while the item was hidden, which `updatePolish` had put off.
        if (mIsStale) polish();
    });
}

void PictureItem::componentComplete() {
    QQuickItem::componentComplete();
    Host& host = Host::Of(*qmlEngine(this));
    const auto followScale = [this, &host] {
        mPixelScale = host.PixelScale();
        Invalidate();
    };
    connect(&host, &Host::pixelScaleChanged, this, followScale);
    followScale();
}

// A picture set from code takes precedence over the name.
Picture PictureItem::Shown() const {
    if (mPicture || mName.isEmpty()) return mPicture;
    return mIsGlyph ? Picture::Glyph(mName.toStdString()) : Picture::Named(mName.toStdString());
}

void PictureItem::SetPicture(const Picture& picture) {
    if (std::exchange(mPicture, picture) != picture) Invalidate();
}

void PictureItem::Invalidate() {
    mIsStale = true;
    polish();
}

void PictureItem::updatePolish() {
    // The order matters: a hidden item returns before the flag is cleared and so stays stale until
    // it is shown.
    if (!isVisible() || !std::exchange(mIsStale, false)) return;
    mImage = Compose();
    mImageIsNew = true;
    update();
}

QImage PictureItem::Compose() const {
    const Picture picture = Shown();
    // The box is in device pixels, so that the texture is drawn without rescaling: 100 by 100
    // units at scale 1.5 make 150 by 150.
    const QSize box = (size() * mPixelScale).toSize();
    if (!picture || box.isEmpty() || mFill <= 0) return {};

    const PictureData& data = *PictureData::Of(picture);
    // For that box, a 300 by 200 picture becomes 150 by 100 when fitted. When cropped it becomes
    // 225 by 150, of which the middle 150 columns are kept below.
    const QSize fitted = data.size.scaled(box, mCrops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // A sliver of a picture would have to be blown up without bound to cover the box.
    const QSize pixels = fitted.boundedTo(box * 8).expandedTo({1, 1});
    QImage image = data.Render(pixels).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mCrops) image = image.copy({{(pixels.width() - box.width()) / 2, (pixels.height() - box.height()) / 2}, box});

    if (mColor != Qt::white) Multiply(image, mColor);
    // Masked after cropping, so that the corners are those of the visible part.
    if (mRadius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(image.rect(), mRadius * mPixelScale, mRadius * mPixelScale);
        image = Masked(image, rounded);
    }
    return mFill < 1 ? Masked(image, FilledPart(image.size())) : image;
}

QPainterPath PictureItem::FilledPart(QSizeF pixels) const {
    const qreal width = pixels.width(), height = pixels.height();
    QPainterPath path;
    if (mFillMode == "radial") {
        path.moveTo(width / 2, height / 2);
        // The ellipse is twice the box in each direction, so that it covers the corners. It starts
        // at the top and runs clockwise: a fill of 0.25 keeps the upper right quarter.
        path.arcTo(-width / 2, -height / 2, 2 * width, 2 * height, 90, -360 * mFill);
    } else if (mFillMode == "vertical") {
        // Fills from the bottom: at height 40 and fill 0.25, the rows from 30 down are kept.
        path.addRect(0, height * (1 - mFill), width, height * mFill);
    } else {
        path.addRect(0, 0, width * mFill, height);
    }
    return path;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    // The pixels are let go once a texture has them, so a node made anew paints them again.
    if (!node && !mImageIsNew && !mImageSize.isEmpty()) {
        mImage = Compose();
        mImageIsNew = true;
    }
    if (mImageIsNew) mImageSize = mImage.size();
    if (mImageSize.isEmpty()) {
        mImageIsNew = false;
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setFiltering(QSGTexture::Linear);
    }
    if (std::exchange(mImageIsNew, false)) {
        node->setTexture(window()->createTextureFromImage(mImage, QQuickWindow::TextureCanUseAtlas));
        // The node then deletes its texture when it gets another or goes itself.
        node->setOwnsTexture(true);
        node->setSourceRect(mImage.rect());
        mImage = QImage();
    }
    // Back in item units and centred: the fitted 150 by 100 pixels take 100 by 66.7 units, with
    // equal margins above and below.
    QRectF rect({}, QSizeF(mImageSize) / mPixelScale);
    rect.moveCenter(boundingRect().center());
    node->setRect(rect);
    return node;
}

}  // namespace wb::ui::detail
