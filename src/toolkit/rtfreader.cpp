/*
 * Reads RTF bytes into plain text with styled runs, paragraph ends with their alignment, a font
 * table and a colour table. parse checks for the opening "{\rtf" and hands the bytes to a Reader,
 * which walks them once. Braces save and restore a State on a stack, control words and symbols
 * change that State or the tables, and other bytes become characters through the cp1251 table. The
 * State's destination decides where a character goes: the text, a font name, a colour entry or
 * nowhere. readParagraphs then cuts the text at each paragraph end.
 */
#include "toolkit/rtfcodec.h"
#include "toolkit/rtfcodec_p.h"

#include "platform/codepage.h"

#include <array>
#include <climits>

namespace rtf {

namespace detail {

namespace {

// Gives -1 for any byte that is not a hex digit, so the caller can tell a broken \' escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Groups whose content is not part of the visible text.
bool isDestination(QByteArrayView word)
{
    static const std::array<QByteArrayView, 34> kWords = {
        "stylesheet", "info", "pict", "generator", "object",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
        "footnote", "fldinst", "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
        "pgdsctbl", "nonshppict", "pntext", "pntxta", "pntxtb", "annotation", "atnid",
        "atnauthor", "private"};
    for (const QByteArrayView w : kWords) {
        if (w == word)
            return true;
    }
    return false;
}

// The underline styles a word processor may write; each shows as an underline here.
bool isUnderline(QByteArrayView word)
{
    static const std::array<QByteArrayView, 17> kWords = {
        "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
        "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"};
    for (const QByteArrayView w : kWords) {
        if (w == word)
            return true;
    }
    return false;
}

// Built once by decoding every byte value from 0 to 255 in order, so a byte finds its character by
// indexing with its unsigned value.
const QString& cp1251Table()
{
    static const QString table = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return platform::fromCp1251(all);
    }();
    return table;
}

// Values below INT_MIN become INT_MIN and values above INT_MAX become INT_MAX.
int clampToInt(long long value) { return int(qBound(static_cast<long long>(INT_MIN), value, static_cast<long long>(INT_MAX))); }

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    // Reads from start, the offset of the opening brace, until the outermost group closes or the
    // bytes run out; content_ is moved out at the end.
    Content read(qsizetype start)
    {
        pos_ = start;
        // Every step consumes at least one byte, so the loop ends on any input.
        while (pos_ < bytes_.size() && !closed_) {
            const char c = bytes_[pos_++];
            switch (c) {
            case '{':
                // Past a sane depth only the count is kept, so a damaged document cannot
                // eat memory; the innermost state then applies to the deeper groups.
                if (stack_.size() < kMaxSavedDepth)
                    stack_.push_back(state_);
                else
                    ++unsavedDepth_;
                pendingSkip_ = 0;
                break;
            case '}':
                pendingSkip_ = 0;
                // Groups opened past kMaxSavedDepth saved no State, so their closing braces only
                // count down before any saved State is popped.
                if (unsavedDepth_ > 0) {
                    --unsavedDepth_;
                } else if (stack_.size() <= 1) {
                    // The end of the document: its last paragraph keeps the state it ends in.
                    closed_ = true;
                } else {
                    state_ = stack_.back();
                    stack_.pop_back();
                }
                break;
            case '\\':
                control();
                break;
            // Raw line breaks and NUL bytes are not text; only \par, \line or a backslash before a
            // line break end a paragraph.
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                text(cp1251Table().at(uchar(c)));
                break;
            }
        }
        // Text after the last paragraph end still forms a paragraph: text "abcd" with one end at 2
        // gets a second end at 4. Text ending exactly at a paragraph end gets none, and an empty
        // document yields no paragraphs.
        const qsizetype ended = content_.paragraphs.empty() ? 0 : content_.paragraphs.back().end;
        if (content_.text.size() > ended)
            content_.paragraphs.push_back({content_.text.size(), state_.alignment});
        return std::move(content_);
    }

private:
    enum class Destination : std::uint8_t { Text, Skip, Fonts, Colors };

    struct State {
        Destination destination = Destination::Text;
        int uc = 1;   // fallback characters that follow a Unicode escape
        Face face;
        Alignment alignment = Alignment::Left;
    };

    void text(QChar c)
    {
        if (consumeFallback())
            return;
        switch (state_.destination) {
        case Destination::Text:
            if (content_.runs.empty() || !(content_.runs.back().face == state_.face))
                content_.runs.push_back({content_.text.size(), state_.face});
            content_.text += c;
            break;
        case Destination::Fonts:
            fontText(c);
            break;
        case Destination::Colors:
            if (c == QLatin1Char(';')) {
                // A ';' closes one colour entry: "\red255\green0\blue0;" adds qRgb(255,0,0), while
                // a bare ';', like the table's leading empty entry, adds 0.
                content_.colors.push_back(colorDefined_ ? qRgb(red_, green_, blue_) : QRgb(0));
                colorDefined_ = false;
                red_ = green_ = blue_ = 0;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    // A font's name runs up to its semicolon; text after it until the next font is not a name.
    void fontText(QChar c)
    {
        // -1 means no \f has opened an entry or its name already ended, so the text is ignored.
        if (fontEntry_ < 0)
            return;
        if (c != QLatin1Char(';')) {
            fontName_ += c;
            return;
        }
        // Keyed by the number from \f; a repeated number overwrites the earlier name.
        content_.fonts[fontEntry_] = fontName_.trimmed();
        fontName_.clear();
        fontEntry_ = -1;
    }

    // True when the current item is a fallback of the last Unicode escape and is dropped.
    bool consumeFallback()
    {
        if (pendingSkip_ <= 0)
            return false;
        --pendingSkip_;
        return true;
    }

    void endParagraph()
    {
        // A paragraph mark is never taken as a fallback: losing it would merge two lines.
        pendingSkip_ = 0;
        // Paragraph marks inside the font table, colour table or skipped groups are not paragraphs
        // of the text.
        if (state_.destination != Destination::Text)
            return;
        content_.paragraphs.push_back({content_.text.size(), state_.alignment});
    }

    // Once a group is skipped, nested destinations cannot bring its content back; the skip ends
    // only when the group's State is popped.
    void enterDestination(Destination destination)
    {
        if (state_.destination != Destination::Skip)
            state_.destination = destination;
    }

    void control()
    {
        if (pos_ >= bytes_.size())
            return;
        const char c = bytes_[pos_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++pos_;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(QLatin1Char(c));
            break;
        case '\'': {
            // Each digit is read only if it lies inside the input, so a short escape at the end is
            // not read past; \'e9 gives 14*16+9 = 233.
            const int hi = pos_ < bytes_.size() ? hexValue(bytes_[pos_]) : -1;
            const int lo = pos_ + 1 < bytes_.size() ? hexValue(bytes_[pos_ + 1]) : -1;
            if (hi < 0 || lo < 0)
                break;   // not an escape; the bytes that follow are read as they are
            pos_ += 2;
            text(cp1251Table().at(hi * 16 + lo));
            break;
        }
        case '*':
            enterDestination(Destination::Skip);
            break;
        case '~':
            text(QChar(0x00A0));
            break;
        case '-':
            text(QChar(0x00AD));
            break;
        case '_':
            text(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            endParagraph();
            break;
        default:
            consumeFallback();   // other control symbols carry no text
            break;
        }
    }

    // Reads the letters of the word, an optional signed parameter and one space delimiter, then
    // acts on the word. A '-' counts as a sign only when a digit follows, so in "\b-x" the '-'
    // stays text.
    void controlWord()
    {
        const qsizetype start = pos_;
        while (pos_ < bytes_.size() && isLetter(bytes_[pos_]))
            ++pos_;
        const QByteArrayView word = bytes_.sliced(start, pos_ - start);

        bool hasParam = false;
        long long param = 0;
        const bool negative = pos_ + 1 < bytes_.size() && bytes_[pos_] == '-'
                              && isDigit(bytes_[pos_ + 1]);
        if (negative)
            ++pos_;
        while (pos_ < bytes_.size() && isDigit(bytes_[pos_])) {
            hasParam = true;
            // Digits stop adding once param reaches INT_MAX but are still consumed, so a long
            // parameter cannot overflow; 99999999999 stops at 9999999999 and is clamped to INT_MAX
            // later.
            if (param < INT_MAX)
                param = param * 10 + (bytes_[pos_] - '0');
            ++pos_;
        }
        if (negative)
            param = -param;
        if (pos_ < bytes_.size() && bytes_[pos_] == ' ')
            ++pos_;   // the delimiter belongs to the word

        if (word == "par" || word == "line") {
            endParagraph();
        } else if (word == "tab") {
            text(QLatin1Char('\t'));
        } else if (word == "u" && hasParam) {
            const bool inRange = param >= -32768 && param <= 65535;
            if (inRange)
                text(QChar(char16_t(param < 0 ? param + 65536 : param)));
            pendingSkip_ = state_.uc;
        } else if (word == "uc") {
            state_.uc = hasParam ? int(qBound(0LL, param, 255LL)) : 1;
        } else if (word == "bin") {
            // Binary data of the given length follows; it is never text.
            const qsizetype rest = bytes_.size() - pos_;
            // \bin5 with three bytes left advances by three, which ends the read.
            pos_ += hasParam && param > 0 ? qsizetype(qMin<long long>(param, rest)) : 0;
        } else if (word == "fonttbl") {
            enterDestination(Destination::Fonts);
        } else if (word == "colortbl") {
            enterDestination(Destination::Colors);
        } else if (isDestination(word)) {
            enterDestination(Destination::Skip);
        } else if (!consumeFallback()) {
            property(word, hasParam, clampToInt(param));
        }
    }

    // A control word that sets a property of the characters, the paragraph or a table entry.
    void property(QByteArrayView word, bool hasParam, int param)
    {
        Face& face = state_.face;
        // Toggles follow the parameter: \b and \b1 turn bold on, \b0 turns it off.
        const bool on = !hasParam || param != 0;
        if (word == "f") {
            // Inside the font table \f opens the entry whose name follows; elsewhere it selects
            // the text's font.
            if (state_.destination == Destination::Fonts) {
                fontEntry_ = param;
                fontName_.clear();
            } else {
                face.font = param;
            }
        } else if (word == "b") {
            face.bold = on;
        } else if (word == "i") {
            face.italic = on;
        } else if (isUnderline(word)) {
            face.underline = on;
        } else if (word == "ulnone") {
            face.underline = false;
        } else if (word == "strike" || word == "striked") {
            face.strike = on;
        } else if (word == "cf") {
            face.color = param;
        } else if (word == "highlight" || word == "cb" || word == "chcbpat") {
            // A word processor writes a character's background as any of these.
            face.background = param;
        } else if (word == "super") {
            face.script = Script::Super;
        } else if (word == "sub") {
            face.script = Script::Sub;
        } else if (word == "nosupersub") {
            face.script = Script::Normal;
        } else if (word == "up" || word == "dn") {
            // Raised or lowered by half-points; the size of the shift is not kept.
            face.script = hasParam && param == 0 ? Script::Normal : word == "up" ? Script::Super : Script::Sub;
        } else if (word == "fs") {
            // Sizes a word processor accepts, 1 to 1638 points; none given is the default.
            face.halfPoints = hasParam && param > 0 ? qMin(param, 3276) : Face().halfPoints;
            // Keeps at least 2 half-points: \fs1 becomes 2, \fs5000 is capped to 3276, and \fs0 or
            // a bare \fs takes the default face's size.
            face.halfPoints = qMax(face.halfPoints, 2);
        } else if (word == "plain") {
            // Resets every character property but leaves the alignment.
            face = Face();
        } else if (word == "pard" || word == "ql") {
            state_.alignment = Alignment::Left;
        } else if (word == "qc") {
            state_.alignment = Alignment::Center;
        } else if (word == "qr") {
            state_.alignment = Alignment::Right;
        } else if (word == "qj") {
            state_.alignment = Alignment::Justify;
        } else if (word == "deff") {
            content_.defaultFont = param;
        } else if (state_.destination == Destination::Colors) {
            // Components are clamped to 0..255, and only red, green or blue mark the entry as
            // defined; other words in the table change nothing.
            const int component = qBound(0, param, 255);
            if (word == "red")
                red_ = component;
            else if (word == "green")
                green_ = component;
            else if (word == "blue")
                blue_ = component;
            else
                return;
            colorDefined_ = true;
        }
    }

    static constexpr size_t kMaxSavedDepth = 4096;

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    qsizetype unsavedDepth_ = 0;
    bool closed_ = false;
    State state_;
    std::vector<State> stack_;
    int pendingSkip_ = 0;
    Content content_;
    int fontEntry_ = -1;
    QString fontName_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorDefined_ = false;
};

} // namespace

// A negative font number falls back to the document's \deff font; an unknown number gives an empty
// name.
QString Content::family(int font) const
{
    const auto it = fonts.find(font < 0 ? defaultFont : font);
    return it == fonts.end() ? QString() : it->second;
}

QRgb Content::color(int index) const
{
    // Index 0 is the table's empty leading entry and gives 0, as does any index outside the table.
    return index > 0 && size_t(index) < colors.size() ? colors[size_t(index)] : 0;
}

std::optional<Content> parse(QByteArrayView bytes)
{
    qsizetype start = 0;
    // Only blanks and line breaks may come before "{\rtf"; anything else makes the input not RTF.
    // The Reader starts at the brace.
    while (start < bytes.size()
           && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\r'
               || bytes[start] == '\n'))
        ++start;
    if (!bytes.sliced(start).startsWith("{\\rtf"))
        return std::nullopt;
    return Reader(bytes).read(start);
}

} // namespace detail

std::optional<QStringList> readParagraphs(QByteArrayView bytes)
{
    const std::optional<detail::Content> content = detail::parse(bytes);
    if (!content)
        return std::nullopt;
    QStringList lines;
    lines.reserve(qsizetype(content->paragraphs.size()));
    qsizetype from = 0;
    // Each paragraph is the text from the previous end up to its own end; ends 2 and 4 over "abcd"
    // give "ab" and "cd".
    for (const detail::Paragraph& p : content->paragraphs) {
        lines << content->text.sliced(from, p.end - from);
        from = p.end;
    }
    return lines;
}

} // namespace rtf
