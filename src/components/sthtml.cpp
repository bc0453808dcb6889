/*
 * Renders a small markup onto a bitmap's canvas in one left-to-right pass: Render scans an
 * upper-cased copy for tags, Output draws the plain text between them and advances the pen, and
 * ProcessTag changes the font style, saves or restores fonts, or starts a new line. The font state
 * lives on the canvas itself, so each <FONT> pushes a copy onto fonts_ that its closing tag
 * restores. Init must come before Render, since it sets the bitmap and resets the pen and sizes.
 * MarkupFontSize and MarkupColor parse attribute values.
 */
#include "components/sthtml.h"

#include "components/paintroutines.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

void TstHtml::Init(TBitmap* bitmap, const QString& text, const TRect& rect)
{
    bitmap_ = bitmap;
    text_ = text;
    // Upper case character by character, so positions in the copy match the text.
    upper_ = text;
    for (QChar& c : upper_)
        c = c.toUpper();
    rect_ = rect;
    // The pen starts at the top left of rect.
    x_ = rect.Left;
    y_ = rect.Top;
    widest_ = usedHeight_ = lineWidth_ = lineHeight_ = 0;
    alignment_ = alignLeft;
}

void TstHtml::Render(TRect& out)
{
    // Stays zero if there is no bitmap to draw on.
    out = Rect(0, 0, 0, 0);
    if (!bitmap_)
        return;
    // A clear brush draws the text without filling its background.
    Canvas()->Brush()->SetStyle(bsClear);
    const int length = int(upper_.size());
    int start = 0;
    int i = 0;
    while (true) {
        if (i >= length) {
            // The tail after the last tag is drawn, and the last line is folded into the totals as
            // NewLine would, but without moving down.
            Output(start, length);
            widest_ = std::max(widest_, lineWidth_);
            lineWidth_ = 0;
            usedHeight_ = y_ + lineHeight_;
            break;
        }
        if (upper_[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        // For "a<<b", "a" is drawn and start moves to the second "<", which then begins the next
        // run, so one "<" shows.
        if (i + 1 < length && upper_[i + 1] == QLatin1Char('<')) {
            Output(start, i);
            start = i + 1;
            i += 2;
            continue;
        }
        // Text before the tag is drawn in the font in force before the tag.
        Output(start, i);
        // Searched in the upper-case copy; its positions match text_ because upper-casing went
        // character by character.
        const int close = int(upper_.indexOf(QLatin1Char('>'), i));
        if (close < 0) {
            out = Rect(0, 0, widest_, usedHeight_);
            return;
        }
        // The tag includes both brackets, e.g. "<FONT COLOR=RED>".
        ProcessTag(upper_.mid(i, close - i + 1));
        i = close + 1;
        start = i;
    }
    out = Rect(0, 0, widest_, usedHeight_);
}

void TstHtml::Output(int from, int to)
{
    QString s = text_.mid(from, to - from);
    // Line breaks in the source are dropped, so lines end only at tags.
    s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (s.isEmpty())
        return;
    TCanvas* c = Canvas();
    c->TextOut(x_, y_, s);
    x_ += c->TextWidth(s);
    // lineWidth_ is the pen's x, so it includes rect.Left.
    lineWidth_ = x_;
    // The height of "X" in the current font; the tallest font on a line sets that line's height.
    lineHeight_ = std::max(lineHeight_, c->TextHeight(QStringLiteral("X")));
}

void TstHtml::NewLine()
{
    // Two pixels between lines. A line with no text has height 0, so two <BR> after a 16-pixel
    // line at y 0 move y to 18 and then to 20.
    y_ += lineHeight_ + 2;
    widest_ = std::max(widest_, lineWidth_);
    lineWidth_ = 0;
    lineHeight_ = 0;
}

void TstHtml::ProcessTag(const QString& tag)
{
    TFont* font = Canvas()->Font();
    auto starts = [&](const char* s) { return tag.startsWith(QLatin1String(s)); };
    // Closing tags come first, and <BR comes before <B, because the tests match prefixes: "<BR>"
    // also starts with "<B".
    if (starts("</B")) {
        font->SetStyle(font->Style() & ~fsBold);
    } else if (starts("</I")) {
        font->SetStyle(font->Style() & ~fsItalic);
    } else if (starts("</FONT")) {
        // An unmatched </FONT> does nothing.
        if (!fonts_.empty()) {
            // Restores the font saved by the matching <FONT>; popping the unique_ptr frees the
            // copy.
            font->Assign(*fonts_.back());
            fonts_.pop_back();
        }
    } else if (starts("<BR")) {
        x_ = rect_.Left;
        NewLine();
    } else if (starts("<B")) {
        font->SetStyle(font->Style() | fsBold);
    } else if (starts("<I")) {
        font->SetStyle(font->Style() | fsItalic);
    } else if (starts("<P")) {
        x_ = rect_.Left;
        NewLine();
        ApplyAttributes(tag, false);
    } else if (starts("<FONT")) {
        // The font is saved before any attribute applies, so attributes change it on top of the
        // current font.
        auto saved = std::make_unique<TFont>();
        saved->Assign(*font);
        fonts_.push_back(std::move(saved));
        ApplyAttributes(tag, true);
    }
}

namespace {

// The words of a tag, split once: a name is followed by its value.
QStringList TagWords(const QString& tag)
{
    // Quotes, "=" and brackets also separate words: <FONT SIZE="+2" COLOR=RED> gives FONT, SIZE,
    // +2, COLOR, RED.
    static const QRegularExpression separators(QStringLiteral("[\\n\\r \"<=>]"));
    return tag.split(separators, Qt::SkipEmptyParts);
}

// A whole number of the markup; one too long for any integer saturates (the size limit cuts it
// anyway). nullopt for anything that is not a whole number.
std::optional<long long> WholeNumber(const QString& text)
{
    // from_chars accepts a leading "-" but no "+" or spaces, and the whole text must be used, so
    // "12PT" gives nullopt.
    const QByteArray digits = text.toLatin1();
    const char* const end = digits.constData() + digits.size();
    long long n = 0;
    const auto [stop, error] = std::from_chars(digits.constData(), end, n);
    if (digits.isEmpty() || stop != end)
        return std::nullopt;
    // For twenty nines, from_chars consumes every digit but reports out of range, so the value
    // saturates instead of failing.
    if (error == std::errc::result_out_of_range)
        return digits.startsWith('-') ? std::numeric_limits<long long>::min()
                                      : std::numeric_limits<long long>::max();
    if (error != std::errc())
        return std::nullopt;
    return n;
}

} // namespace

std::optional<int> MarkupFontSize(int current, const QString& value)
{
    // A sign makes the size relative and is stripped before parsing.
    const bool relative = value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+'));
    const std::optional<long long> number = WholeNumber(relative ? value.mid(1) : value);
    if (!number)
        return std::nullopt;
    long long size = *number;
    if (relative) {
        // Bounded first, so that adding cannot overflow; the sum is bounded again below.
        const long long delta = std::clamp<long long>(*number, -kMaxMarkupFontSize, kMaxMarkupFontSize);
        size = (long long)current + (value[0] == QLatin1Char('-') ? -delta : delta);
    }
    // With current 10: "+4" gives 14, "-20" gives -10, which is clamped to 1, and "100" gives 72.
    return int(std::clamp<long long>(size, kMinMarkupFontSize, kMaxMarkupFontSize));
}

void TstHtml::ApplyAttributes(const QString& tag, bool font)
{
    // Each word is tried as a name with the next word as its value, so values are tried as names
    // too and match nothing.
    const QStringList words = TagWords(tag);
    TFont* f = Canvas()->Font();
    bool faceRead = false;
    for (int n = 0; n < words.size(); ++n) {
        const QString& name = words[n];
        const QString value = n + 1 < words.size() ? words[n + 1] : QString();
        // For <P> only ALIGN counts; every other word is skipped.
        if (!font) {
            if (name == QLatin1String("ALIGN")) {
                if (value == QLatin1String("CENTER"))
                    alignment_ = alignCenter;
                else if (value == QLatin1String("LEFT"))
                    alignment_ = alignLeft;
                else if (value == QLatin1String("RIGHT"))
                    alignment_ = alignRight;
            }
            continue;
        }
        if (name == QLatin1String("SIZE")) {
            // A size that is not a whole number leaves the font as it was.
            if (const std::optional<int> size = MarkupFontSize(f->Size(), value))
                f->SetSize(*size);
        } else if (name == QLatin1String("COLOR")) {
            if (const std::optional<TColor> c = MarkupColor(value))
                f->SetColor(*c);
        } else if (name == QLatin1String("FACE") && !faceRead) {
            // The name between the first two quotes after the tag's first "FACE": read once,
            // however often the word comes.
            faceRead = true;
            // The positions come from tag, which was cut from the upper-case copy, so the face
            // name is set in capitals.
            const int at = int(tag.indexOf(QLatin1String("FACE")));
            const int q1 = int(tag.indexOf(QLatin1Char('"'), at));
            const int q2 = q1 < 0 ? -1 : int(tag.indexOf(QLatin1Char('"'), q1 + 1));
            // q2 > q1 holds only when both quotes exist; otherwise the face stays as it was.
            if (q2 > q1)
                f->SetName(tag.mid(q1 + 1, q2 - q1 - 1));
        }
    }
}

std::optional<TColor> MarkupColor(const QString& value)
{
    struct Named { const char* name; TColor color; };
    static constexpr Named names[] = {
        {"AQUA", RGB(0, 255, 255)}, {"BLACK", RGB(0, 0, 0)}, {"BLUE", RGB(0, 0, 255)},
        {"FUCHSIA", RGB(255, 0, 255)}, {"GRAY", RGB(128, 128, 128)}, {"GREEN", RGB(0, 128, 0)},
        {"LIME", RGB(0, 255, 0)}, {"MAROON", RGB(128, 0, 0)}, {"NAVY", RGB(0, 0, 128)},
        {"OLIVE", RGB(128, 128, 0)}, {"PURPLE", RGB(128, 0, 128)}, {"RED", RGB(255, 0, 0)},
        {"SILVER", RGB(192, 192, 192)}, {"TEAL", RGB(0, 128, 128)}, {"WHITE", RGB(255, 255, 255)},
        {"YELLOW", RGB(255, 255, 0)},
    };
    const QString v = value.toUpper();
    for (const Named& n : names)
        if (v == QLatin1String(n.name))
            return n.color;
    // "#FF8000" gives RGB(255, 128, 0). Fewer digits are read as the number itself, so "FF" gives
    // RGB(0, 0, 255).
    const QString hex = v.startsWith(QLatin1Char('#')) ? v.mid(1) : v;
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    // Empty text, characters that are not hexadecimal, or more than six digits are refused.
    if (!ok || hex.isEmpty() || hex.size() > 6)
        return std::nullopt;
    return RGB(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}
