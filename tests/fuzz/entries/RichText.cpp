#include "engine/ui/RichText.h"

#include <QString>

#include "engine/ui/detail/Markup.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {

// Rich text from tables, servers and players, as it is and escaped.
void RichText(std::string_view bytes) {
    const ui::detail::MarkupSetting setting{
        .sprites = {"coin", "gem"}, .size = 40, .color = Qt::white, .linkColor = Qt::yellow};
    const QString markup = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    (void)ui::detail::MarkupToHtml(markup, setting);
    (void)ui::StripRichText(bytes);

    const std::string escaped = ui::EscapeRichText(bytes);
    (void)ui::detail::MarkupToHtml(QString::fromStdString(escaped), setting);
    (void)ui::StripRichText(escaped);
}

}  // namespace wb::fuzz
