#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace wb::ui::detail {

/// The label that a rich text is shown in.
struct MarkupSetting {
    QStringList sprites;
    qreal size = 0;
    QColor color;
    QColor linkColor;
    qreal pixelScale = 1;
};

/// Turns our tags into Qt's rich text. Nothing of the input reaches the result unescaped.
QString MarkupToHtml(const QString& markup, const MarkupSetting& setting);

}  // namespace wb::ui::detail
