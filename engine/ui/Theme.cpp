/*
 * Gives the game access to the two kits that the current Surface holds: their canvas sizes,
 * colours, texts and text weight. Calls that change texts or dilation do nothing without a
 * Surface, while CanvasSize and ThemeColor need one.
 */
#include "engine/ui/Theme.h"

#include <QFont>

#include "engine/ui/Widget.h"
#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Kit.h"
#include "engine/ui/detail/Surface.h"

namespace wb::ui {
namespace {

constexpr float kPortraitWidth = 1080;

detail::Kit& KitOf(Theme theme) {
    return detail::Surface::Current().KitOf(theme);
}

}  // namespace

Vec2 CanvasSize(Theme theme) {
    const QSizeF window = detail::Surface::Current().size();
    const QSizeF units = window / detail::CanvasScale(theme, window);
    return {theme == Theme::Game ? units.width() : kPortraitWidth, units.height()};
}

Color ThemeColor(Theme theme, std::string_view role) {
    const QVariant color = KitOf(theme).ThemeObject().property(std::string(role).c_str());
    // An unknown role yields an invalid QVariant, so it ends here just as a property of another
    // type does.
    if (color.typeId() != QMetaType::QColor) throw ViewError(fmt::format("The theme has no colour \"{}\"", role));
    return detail::FromQt(color.value<QColor>());
}

void SetTextProvider(Theme theme, TextProvider provider) {
    // Without a Surface the provider is dropped, not kept for later.
    if (!detail::Surface::Find()) return;
    KitOf(theme).GetHost().SetTextProvider(std::move(provider));
    RefreshTexts(theme);
}

void RefreshTexts(Theme theme) {
    if (detail::Surface::Find()) KitOf(theme).GetHost().RefreshTexts();
}

void SetFallbackFonts(const std::vector<std::string>& families) {
    QStringList names;
    for (const std::string& family : families) names << detail::ToQt(family);
    // insertSubstitutions adds to the list that is there, so the families of an earlier call are
    // removed first.
    QFont::removeSubstitutions("Inter");
    QFont::insertSubstitutions("Inter", names << "Noto Color Emoji");
}

void SetTextDilation(Theme theme, float dilation) {
    if (detail::Surface::Find()) KitOf(theme).GetHost().setProperty("dilation", Clamp01(dilation));
}

float TextDilation(Theme theme) {
    constexpr float kDefault = 0.5f;
    if (!detail::Surface::Find()) return kDefault;
    return KitOf(theme).GetHost().property("dilation").toFloat();
}

}  // namespace wb::ui
