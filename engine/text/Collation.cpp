#include <QCollator>
#include <QLocale>
#include <QString>

#include "engine/text/Text.h"

namespace wb::text {
namespace {

QCollator MakeCollator() {
    QLocale locale;
    // Without a language of its own the machine sorts by code, which is no language's order.
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collator.setNumericMode(false);
    return collator;
}

}  // namespace

int CompareCultureAware(std::string_view a, std::string_view b) {
    thread_local const QCollator collator = MakeCollator();
    return collator.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                            QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
}

}  // namespace wb::text
