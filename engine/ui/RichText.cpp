/*
 * Translates the kit's markup into the HTML that Qt draws and, in the same pass, into bare text.
 * Translator finds the tags with a pattern; an opening tag pushes a value on a stack or sets a
 * flag, a closing one takes it back, and the text between is written in the style that then holds.
 * Pieces gather in mLine until EndLine turns them into a paragraph or a table. MarkupToHtml and
 * StripRichText each take one of the two results, and EscapeRichText marks text so that Write
 * restores it.
 */
#include "engine/ui/RichText.h"

#include <QRegularExpression>

#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Markup.h"

namespace wb::ui {
namespace {

// Put after '<', it keeps what follows from being a tag.
constexpr QChar kZeroWidthSpace{0x200B};
constexpr qreal kLargestSize = 400;
constexpr qreal kSpriteScale = 1.15;

struct Length {
    qreal value = 0;
    QString unit;  // "", "%" or "em"

    // Against 50, "80%" gives 40 and "2em" gives 100, while a bare number ignores `whole`.
    qreal Against(qreal whole) const {
        return unit == "%" ? value * whole / 100 : unit == "em" ? value * whole : value;
    }
};

std::optional<Length> ParseLength(const QString& text) {
    static const QRegularExpression pattern(R"(^(-?\d{1,4}(?:\.\d+)?)(%|em|)(?:px)?$)");
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    // A trailing "px" is matched but not captured, so "50px" reads the same as "50".
    return Length{match.captured(1).toDouble(), match.captured(2)};
}

std::optional<QColor> ParseColor(const QString& text) {
    // Qt would read eight hex digits with the alpha first, whereas the markup has it last, so
    // values with '#' go through Color::FromHex.
    if (!text.startsWith('#')) return QColor::isValidColorName(text) ? std::optional(QColor(text)) : std::nullopt;
    const std::optional<Color> color = Color::FromHex(text.toStdString());
    return color ? std::optional(detail::ToQt(*color)) : std::nullopt;
}

std::optional<int> ParseAlpha(const QString& text) {
    bool isNumber = false;
    const uint alpha = text.mid(1).toUInt(&isNumber, 16);
    return isNumber && text.size() == 3 && text.startsWith('#') ? std::optional<int>(alpha) : std::nullopt;
}

/// Reads a markup once, and writes it both as HTML and as bare text.
class Translator {
public:
    Translator(const QString& markup, const detail::MarkupSetting& setting) : mSetting(setting) {
        static const QRegularExpression tag(R"re(<(/?)([a-z]+)(?:=(?:"([^"<>]*)"|([^"<>]*)))?>)re");
        qsizetype done = 0;
        for (const auto& match : tag.globalMatch(markup)) {
            Write(markup.mid(done, match.capturedStart() - done));
            const QString name = match.captured(2);
            const bool known =
                match.capturedLength(1) ? Close(name) : Open(name, match.captured(3) + match.captured(4));
            // A tag whose name or value is not understood goes out as ordinary text.
            if (!known) Write(match.captured());
            done = match.capturedEnd();
        }
        Write(markup.mid(done));
        if (!markup.isEmpty()) EndLine();
    }

    QString html;
    QString plain;

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        // False when the value could not be parsed, which makes the constructor show the tag as it
        // was written.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag without an opening one is swallowed, not shown.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool Open(const QString& name, const QString& value) {
        if (name == "color") return Push(mColors, ParseColor(value));
        if (name == "size") return Push(mSizes, ParseLength(value));
        if (name == "voffset") return Push(mRises, ParseLength(value));
        if (name == "indent") return Push(mIndents, ParseLength(value));
        if (name == "link") return Push(mLinks, std::optional(value));
        if (name == "sprite") return WriteSprite(value);
        if (name == "b" && value.isEmpty()) return mIsBold = true;
        if (name == "align" && QStringList{"left", "center", "right"}.contains(value)) {
            return Push(mAlignments, std::optional(value));
        }
        const std::optional<int> alpha = name == "alpha" ? ParseAlpha(value) : std::nullopt;
        // Alpha has no stack: it holds for all text after it, across colour tags, until the next
        // alpha tag.
        if (alpha) mAlpha = *alpha;
        return alpha.has_value();
    }

    bool Close(const QString& name) {
        if (name == "color") return Pop(mColors);
        if (name == "size") return Pop(mSizes);
        if (name == "voffset") return Pop(mRises);
        if (name == "indent") return Pop(mIndents);
        if (name == "link") return Pop(mLinks);
        if (name == "align") return Pop(mAlignments);
        // Bold is a flag and not a stack, so one closing tag ends it however many were opened.
        if (name == "b") mIsBold = false;
        return name == "b";
    }

    qreal Size() const {
        // A share refers to the label's own size and not to the enclosing tag: 50% inside 200%
        // gives 20 where the label has 40.
        return std::clamp(mSizes.empty() ? mSetting.size : mSizes.back().Against(mSetting.size), 1.0, kLargestSize);
    }

    QString Style() const {
        // A colour tag wins over the link colour, whichever of the two is the outer one. The
        // colour's own alpha is then scaled by mAlpha: 128 with 136 gives 68.
        const QColor color = !mColors.empty() ? mColors.back() : mLinks.empty() ? mSetting.color : mSetting.linkColor;
        // Only the sign of the rise has an effect. A shifted size of 40 is written as 60, which Qt
        // shrinks back to 40.
        const qreal rise = mRises.empty() ? 0 : mRises.back().value;
        // Qt shifts the baseline only as super- or subscript, which it also shrinks to two thirds.
        const char* shift = rise > 0 ? "vertical-align:super;" : rise < 0 ? "vertical-align:sub;" : "";
        return QString::asprintf("color:#%02x%06x;font-size:%dpx;%s%s", color.alpha() * mAlpha / 255,
                                 color.rgb() & RGB_MASK, qRound(Size() * (*shift ? 1.5 : 1)), shift,
                                 mIsBold ? "font-weight:800;" : "");
    }

    void Write(QString text) {
        // Undoes EscapeRichText. The marked '<' got past the tag pattern, which wants a letter or
        // '/' after it, and toHtmlEscaped below keeps Qt from reading it as HTML.
        text.replace(QString('<') + kZeroWidthSpace, "<").remove('\r');
        plain += text;
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) EndLine();
            if (!lines[i].isEmpty()) Append("<span style=\"" + Style() + "\">" + lines[i].toHtmlEscaped() + "</span>");
        }
    }

    bool WriteSprite(const QString& value) {
        bool isNumber = false;
        const uint index = value.toUInt(&isNumber);
        // A number beyond the sprites draws nothing but still counts as understood; a value that
        // is no number shows the tag as text.
        if (isNumber && index < mSetting.sprites.size()) {
            // Qt Quick draws a picture that begins a line at the left edge, however the line is aligned.
            if (mLine.body.isEmpty()) Append(R"(<span style="font-size:1px">&nbsp;</span>)");
            // At size 40 the picture takes 46 units, and with a pixelScale of 2 it is requested at
            // 92 pixels.
            const int side = qRound(Size() * kSpriteScale);
            Append(QString(R"(<img src="image://sprite/%1/%2" width="%3" height="%3" style="vertical-align:middle">)")
                       .arg(qRound(side * mSetting.pixelScale))
                       .arg(mSetting.sprites[index])
                       .arg(side));
        }
        return isNumber;
    }

    void Append(const QString& piece) {
        if (!mAlignments.empty()) mLine.alignment = mAlignments.back();
        // The first piece written under an indent turns what the line held so far into its bullet:
        // "- <indent=2em>text" splits into "- " and "text". While the indent stays open, later
        // lines get an empty bullet and so line up with that text.
        if (!mIndents.empty() && !mLine.indent) {
            mLine.indent = mIndents.back();
            mLine.bullet = std::exchange(mLine.body, {});
        }
        if (mLinks.empty()) {
            mLine.body += piece;
        } else {
            mLine.body += "<a href=\"" + mLinks.back().toHtmlEscaped() + "\">" + piece + "</a>";
        }
    }

    QString Paragraph(const QString& content, const char* whiteSpace = "pre-wrap") const {
        const QString align = mLine.alignment.isEmpty() ? QString() : " align=\"" + mLine.alignment + '"';
        return "<p" + align + " style=\"margin:0;white-space:" + whiteSpace + "\">" +
               (content.isEmpty() ? "&nbsp;" : content) + "</p>";
    }

    // An indented line is a table of two cells, which keeps its wrapped lines clear of the bullet. A bullet never
    // wraps, though its cell may be narrower than it where the indent is a share of a narrow label.
    void EndLine() {
        if (const auto& indent = mLine.indent) {
            // A share is passed on for Qt to resolve against the table, at most 90% so that the
            // text keeps some room. Other units become a number with the size that holds at the
            // line's end: 2em at size 40 gives 80.
            const QString width = indent->unit == "%" ? QString::number(std::clamp(indent->value, 0.0, 90.0)) + '%'
                                                      : QString::number(qRound(std::max(0.0, indent->Against(Size()))));
            html += R"(<table width="100%" cellspacing="0" cellpadding="0"><tr><td width=")" + width + "\">" +
                    Paragraph(mLine.bullet, "pre") + "</td><td>" + Paragraph(mLine.body) + "</td></tr></table>";
        } else {
            html += Paragraph(mLine.body);
        }
        mLine = {};
    }

    struct Line {
        QString bullet, body, alignment;
        std::optional<Length> indent;
    };

    // Held by reference, so the setting must live as long as the Translator; the callers here use
    // it within one expression.
    const detail::MarkupSetting& mSetting;
    std::vector<QColor> mColors;
    std::vector<Length> mSizes, mRises, mIndents;
    std::vector<QString> mLinks, mAlignments;
    int mAlpha = 255;
    bool mIsBold = false;
    Line mLine;
};

}  // namespace

QString detail::MarkupToHtml(const QString& markup, const MarkupSetting& setting) {
    return Translator(markup, setting).html;
}

std::string EscapeRichText(std::string_view text) {
    return detail::ToQt(text).replace('<', QString('<') + kZeroWidthSpace).toStdString();
}

std::string StripRichText(std::string_view markup) {
    return Translator(detail::ToQt(markup), {}).plain.toStdString();
}

}  // namespace wb::ui
