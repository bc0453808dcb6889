#include "toolkit/rtfcodec.h"
#include "toolkit/rtfcodec_p.h"

#include "platform/codepage.h"

namespace rtf {

namespace detail {

namespace {

const char kHex[] = "0123456789abcdef";
const QString kMemoFace = QStringLiteral("MS Sans Serif");

// Writes the byte's low 8 bits as two lowercase hex digits; 233 gives \'e9.
void appendHexByte(QByteArray& out, int byte)
{
    out += "\\'";
    out += kHex[(byte >> 4) & 0xF];
    out += kHex[byte & 0xF];
}

void appendText(QByteArray& out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            // Always delimited by a blank, so a following blank or letter stays text.
            out += "\\tab ";
        } else if (u < 0x20 || u == 0x7F) {
            // Raw control bytes would be dropped by a reader; keep them as escapes.
            appendHexByte(out, u);
        } else if (u < 0x80) {
            out += char(u);
        } else if (const int byte = platform::cp1251Byte(c); byte >= 0) {
            appendHexByte(out, byte);
        } else {
            out += "\\u";
            // The code unit is written as a signed 16-bit number, so 0xF6B7 (63159) becomes -2377.
            out += QByteArray::number(int(static_cast<int16_t>(u)));
            out += '?';
        }
    }
}

void appendWord(QByteArray& out, const char* word, int param)
{
    out += '\\';
    out += word;
    out += QByteArray::number(param);
}

// A name ends at its semicolon in the font table, so a semicolon cannot be part of it.
QString fontName(const QString& family)
{
    return QString(family).remove(QLatin1Char(';')).trimmed();
}

} // namespace

int Writer::fontIndex(const QString& family)
{
    const QString name = fontName(family);
    // Font 0 is fixed in the header's table, so an empty name or the memo face reuses it; other
    // names get 1-based numbers matching \f1, \f2 in finish().
    if (name.isEmpty() || name == kMemoFace)
        return 0;
    const qsizetype at = fonts_.indexOf(name);
    if (at >= 0)
        return int(at) + 1;
    fonts_ << name;
    return int(fonts_.size());
}

int Writer::colorIndex(QRgb color)
{
    // Numbers are 1-based because entry 0 is the table's empty leading entry; a repeated colour
    // reuses its number.
    color |= 0xFF000000u;   // opaque, as the table has no transparency
    for (size_t i = 0; i < colors_.size(); ++i) {
        if (colors_[i] == color)
            return int(i) + 1;
    }
    colors_.push_back(color);
    return int(colors_.size());
}

void Writer::beginParagraph(Alignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    static const char* const kWords[] = {"\\ql ", "\\qc ", "\\qr ", "\\qj "};
    // Indexed by the enum's value, so the list must follow Alignment's order.
    body_ += kWords[int(alignment)];
}

void Writer::text(const Face& face, const QString& text)
{
    if (text.isEmpty())
        return;
    // If any property word is written, one space separates it from the text, so a leading letter
    // or digit is not read as part of the word.
    const qsizetype before = body_.size();
    if (face.bold != face_.bold)
        body_ += face.bold ? "\\b" : "\\b0";
    if (face.italic != face_.italic)
        body_ += face.italic ? "\\i" : "\\i0";
    if (face.underline != face_.underline)
        body_ += face.underline ? "\\ul" : "\\ulnone";
    if (face.color != face_.color)
        appendWord(body_, "cf", face.color);
    if (face.font != face_.font)
        appendWord(body_, "f", face.font);
    if (face.halfPoints != face_.halfPoints)
        appendWord(body_, "fs", face.halfPoints);
    if (face.strike != face_.strike)
        body_ += face.strike ? "\\strike" : "\\strike0";
    if (face.background != face_.background)
        appendWord(body_, "highlight", face.background);
    if (face.script != face_.script) {
        // Indexed by Script's value, so this list must follow that enum's order.
        static const char* const kWords[] = {"\\nosupersub", "\\super", "\\sub"};
        body_ += kWords[int(face.script)];
    }
    if (body_.size() != before)
        body_ += ' ';
    face_ = face;
    appendText(body_, text);
}

void Writer::endParagraph()
{
    body_ += "\\par\r\n";
}

QByteArray Writer::finish() const
{
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
           "{\\fonttbl{\\f0\\fnil\\fcharset204 MS Sans Serif;}";
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
        out += "{";
        appendWord(out, "f", int(i) + 1);
        out += "\\fnil\\fcharset204 ";
        appendText(out, fonts_[i]);
        out += ";}";
    }
    out += "}\r\n";
    if (!colors_.empty()) {
        out += "{\\colortbl ;";
        for (const QRgb c : colors_) {
            appendWord(out, "red", qRed(c));
            appendWord(out, "green", qGreen(c));
            appendWord(out, "blue", qBlue(c));
            out += ';';
        }
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1\\pard\\f0\\fs16 ";
    out += body_;
    out += "}";
    return out;
}

} // namespace detail

QByteArray writeParagraphs(const QStringList& lines)
{
    detail::Writer writer;
    for (const QString& line : lines) {
        // Each line ends with \par, which the reader takes as one paragraph end.
        writer.text(detail::Writer::defaultFace(), line);
        writer.endParagraph();
    }
    return writer.finish();
}

} // namespace rtf
