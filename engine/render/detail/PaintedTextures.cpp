/*
 * Paints the cloud panorama and the strip of particle sprites with QPainter, on transparent
 * premultiplied images. The small painters each draw in a unit space about the origin, and
 * CloudTexture and SpriteTexture set the transform that puts this space in its place on the image.
 * Variation comes from Scatter with seeds that are fixed by loop counters, and no state is kept
 * between calls.
 */
#include <array>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "engine/render/detail/Scatter.h"
#include "engine/render/detail/Textures.h"

namespace wb::render::detail {
namespace {

constexpr QSize kPanorama(3072, 288);
constexpr int kCloudCount = 34;
constexpr int kSpriteSize = 96;
constexpr double kPi = std::numbers::pi;

// QImage leaves a new image's pixels unset, so the fill is what makes the background transparent.
QImage Blank(QSize size) {
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
}

/// A heap of puffs on a flat base, one unit to each side of the origin, with y up.
void PaintCloud(QPainter& painter, std::uint32_t seed) {
    constexpr int kPuffs = 22;
    // Puffs reach 0.6 of their radius below y = 0, and the clip cuts that off to make the flat
    // base.
    painter.setClipRect(QRectF(-2, 0, 4, 2));
    for (int puff = 0; puff < kPuffs; ++puff) {
        // Runs from 1 down to 1/22, which widens the spread of x from 0.35 to about 0.92 of the
        // scatter.
        const double tier = 1 - static_cast<double>(puff) / kPuffs;  // the high ones first, behind the others
        const double x = SignedScatter(seed++) * (0.95 - 0.6 * tier);
        const double radius = (0.16 + 0.14 * Scatter(seed++)) * (1 - 0.55 * std::abs(x));
        const double y = radius * 0.4 + tier * 0.42 * (1 - std::abs(x));
        QLinearGradient shading(0, y + radius * 0.7, 0, y - radius * 1.6 - 0.1);
        shading.setColorAt(0, QColor(255, 255, 255));
        shading.setColorAt(1, QColor(196, 218, 242));
        painter.setBrush(shading);
        painter.drawEllipse(QPointF(x, y), radius * 1.15, radius);
    }
}

// Each sprite fills the circle of radius 1 about the origin.

void PaintBlob(QPainter& painter, QPointF center, double radius, double solidShare, int grey = 255) {
    // With a solidShare of 0.6 the colour is full out to 0.6 of the radius, falls to alpha 100 at
    // 0.8 and to nothing at the rim.
    QRadialGradient fall(center, radius);
    fall.setColorAt(solidShare, QColor(grey, grey, grey));
    fall.setColorAt((1 + solidShare) / 2, QColor(grey, grey, grey, 100));
    fall.setColorAt(1, QColor(grey, grey, grey, 0));
    painter.setBrush(fall);
    painter.drawEllipse(center, radius, radius);
}

QPointF Polar(double angle, double radius) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void PaintSoft(QPainter& painter) {
    PaintBlob(painter, {}, 1, 0.15);
}

void PaintPuff(QPainter& painter) {
    for (int i = 0; i < 7; ++i) PaintBlob(painter, Polar(i * 0.9, 0.45), 0.42 + 0.12 * Scatter(i), 0.55, 215 + i * 5);
    PaintBlob(painter, {}, 0.6, 0.5);
}

void PaintDrops(QPainter& painter) {
    painter.setOpacity(0.6);
    PaintBlob(painter, {}, 0.85, 0.1);
    // The painter goes on to the next sprites, and resetTransform would not restore the opacity.
    painter.setOpacity(1);
    for (std::uint32_t i = 0; i < 46; ++i) {
        // The square root spreads the drops evenly over the disc; without it they would crowd the
        // centre.
        const double out = 0.9 * std::sqrt(Scatter(3 * i));
        PaintBlob(painter, Polar(i * 2.4, out), (0.05 + 0.17 * Scatter(3 * i + 1)) * (1.25 - out), 0.6);
    }
}

void PaintStar(QPainter& painter) {
    QPainterPath star(Polar(0, 1));
    // The control points at radius 0.14 pull each side inwards: halfway between two tips the edge
    // lies at about 0.42.
    for (int point = 1; point <= 4; ++point)
        star.quadTo(Polar((point - 0.5) * kPi / 2, 0.14), Polar(point * kPi / 2, 1));
    painter.fillPath(star, Qt::white);
    PaintBlob(painter, {}, 0.5, 0.1);
}

void PaintRing(QPainter& painter) {
    QRadialGradient band({}, 1);
    band.setColorAt(0.6, QColor(255, 255, 255, 0));
    band.setColorAt(0.9, Qt::white);
    band.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(band);
    painter.drawEllipse(QPointF(), 1, 1);
}

void PaintChip(QPainter& painter) {
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{-0.8, -0.4}, {0.7, -0.5}, {0.8, 0.4}, {-0.6, 0.5}}));
}

}  // namespace

QImage CloudTexture() {
    QImage image = Blank(kPanorama);
    QPainter painter(&image);
    Prepare(painter);
    for (std::uint32_t cloud = 0; cloud < kCloudCount; ++cloud) {
        // Far clouds are low, small and faint.
        const double nearness = std::pow(static_cast<double>(cloud) / kCloudCount, 2);
        const double halfWidth = (45 + 75 * nearness) * (0.75 + 0.5 * Scatter(cloud));
        const double x = std::fmod(cloud * 0.618034, 1) * kPanorama.width();
        // A cloud that crosses one edge goes on at the other, so the panorama closes without a
        // seam. The three copies must use the same seed.
        for (int wrap = -1; wrap <= 1; ++wrap) {
            painter.resetTransform();
            painter.translate(x + wrap * kPanorama.width(), 14 + 175 * nearness);
            painter.scale(halfWidth, halfWidth * (0.62 + 0.15 * nearness));
            PaintCloud(painter, cloud * 100);
        }
    }
    return image;
}

QImage SpriteTexture() {
    QImage image = Blank({kSpriteSize * kSpriteSlots, kSpriteSize});
    QPainter painter(&image);
    Prepare(painter);
    double slot = 0.5;
    // The order of this list decides which slot a sprite gets.
    for (auto paint : {PaintSoft, PaintPuff, PaintDrops, PaintStar, PaintRing, PaintChip}) {
        painter.resetTransform();
        painter.translate(slot++ * kSpriteSize, kSpriteSize / 2.0);
        // A radius of 46 in a slot of 96 leaves two clear pixels at each side, so that filtering
        // does not mix neighbours.
        painter.scale(kSpriteSize / 2.0 - 2, kSpriteSize / 2.0 - 2);
        paint(painter);
    }
    return image;
}

}  // namespace wb::render::detail
