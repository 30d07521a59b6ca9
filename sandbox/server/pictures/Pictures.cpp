#include "sandbox/server/pictures/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "engine/storage/Resources.h"
#include "engine/text/Text.h"
#include "sandbox/server/pictures/Avatar.h"

namespace wb::sandbox {
namespace {

constexpr std::string_view kAvatarPrefix = "avatar-";
constexpr std::string_view kExtension = ".png";

std::optional<std::string> FindDrawing(std::string_view name) {
    if (name.starts_with(kAvatarPrefix)) {
        const auto number = text::ParseInt(name.substr(kAvatarPrefix.size()));
        return number ? std::optional(DrawAvatar(*number)) : std::nullopt;
    }
    if (text::Contains(name, "/")) return std::nullopt;
    return storage::ReadResource("sandbox/pictures/" + std::string(name) + ".svg");
}

std::string Rasterise(const std::string& svg) {
    QSvgRenderer drawing(QByteArray::fromStdString(svg));
    QImage image(drawing.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data().toStdString();
}

}  // namespace

std::optional<std::string> RenderPicture(std::string_view fileName) {
    if (!fileName.ends_with(kExtension)) return std::nullopt;
    fileName.remove_suffix(kExtension.size());
    const auto drawing = FindDrawing(fileName);
    return drawing ? std::optional(Rasterise(*drawing)) : std::nullopt;
}

}  // namespace wb::sandbox
