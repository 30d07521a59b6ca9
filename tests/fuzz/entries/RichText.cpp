#include "engine/ui/RichText.h"

#include <QString>

#include "engine/ui/detail/Markup.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {

// Rich text from tables, servers and players. Escaped, any text must show exactly as it is: no tag of ours takes
// effect, and it reads as itself.
void RichText(std::string_view bytes) {
    const ui::detail::MarkupSetting setting{
        .sprites = {"coin", "gem"}, .size = 40, .color = Qt::white, .linkColor = Qt::yellow};
    const QString markup = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    (void)ui::detail::MarkupToHtml(markup, setting);
    (void)ui::StripRichText(bytes);

    const std::string escaped = ui::EscapeRichText(bytes);
    const QString html = ui::detail::MarkupToHtml(QString::fromStdString(escaped), setting);
    if (html.contains("<img") || html.contains("<a ")) Broken("Escaped text makes a picture or a link: " + escaped);
    if (ui::StripRichText(escaped) != QString(markup).remove('\r').toStdString()) {
        Broken("Escaped text does not read as itself: " + escaped);
    }
}

}  // namespace wb::fuzz
