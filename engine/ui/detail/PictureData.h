#pragma once

#include <QImage>
#include <QString>

#include "engine/ui/Picture.h"

namespace wb::ui::detail {

struct PictureData {
    enum class Kind { Bitmap, Drawing, Glyph };

    static Picture Wrap(PictureData data);
    static Picture FromImage(QImage image);

    /// Null for an empty picture.
    static const PictureData* Of(const Picture& picture) { return picture.mData.get(); }

    /// Stretched to exactly that many pixels.
    QImage Render(QSize pixels) const;

    Kind kind = Kind::Bitmap;
    QSize size;
    QString name;
    QImage bitmap;
};

}  // namespace wb::ui::detail
