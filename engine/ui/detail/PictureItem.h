#pragma once

#include <QImage>
#include <QQuickItem>

#include "engine/ui/Picture.h"

namespace wb::ui::detail {

/// Shows a `Picture`, rasterised at its size on screen. Tint, rounding and fill are painted into the pixels, because
/// the software back end has no shaders.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER mName NOTIFY sourceChanged)
    Q_PROPERTY(bool glyph MEMBER mIsGlyph NOTIFY sourceChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY colorChanged)
    Q_PROPERTY(bool crop MEMBER mCrops NOTIFY looksChanged)
    Q_PROPERTY(qreal radius MEMBER mRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal fill MEMBER mFill NOTIFY fillChanged)
    Q_PROPERTY(QString fillMode MEMBER mFillMode NOTIFY looksChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    /// The controller's picture, else the one that the view names.
    Picture Shown() const;
    void SetPicture(const Picture& picture);
    float Fill() const { return static_cast<float>(mFill); }

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void radiusChanged();
    void fillChanged();
    void looksChanged();

private:
    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    void Invalidate();
    QImage Compose() const;
    QPainterPath FilledPart(QSizeF pixels) const;

    QString mName;
    bool mIsGlyph = false;
    QColor mColor = Qt::white;
    bool mCrops = false;
    qreal mRadius = 0;
    qreal mFill = 1;
    QString mFillMode = "horizontal";

    Picture mPicture;
    qreal mPixelScale = 1;
    bool mIsStale = true;
    QImage mImage;  // until a texture takes it
    QSize mImageSize;
    bool mImageIsNew = false;
};

}  // namespace wb::ui::detail
