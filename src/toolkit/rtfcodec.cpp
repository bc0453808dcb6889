#include "toolkit/rtfcodec.h"

#include "platform/codepage.h"

#include <QString>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace rtf {

namespace {

const char kHex[] = "0123456789abcdef";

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
            out += QByteArray::number(int(static_cast<int16_t>(u)));
            out += '?';
        }
    }
}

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
    static const std::array<QByteArrayView, 36> kWords = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "generator", "object",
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

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    QStringList read(qsizetype start)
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
                if (unsavedDepth_ > 0) {
                    --unsavedDepth_;
                } else if (stack_.empty()) {
                    closed_ = true;
                } else {
                    state_ = stack_.back();
                    stack_.pop_back();
                    closed_ = stack_.empty();
                }
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                text(cp1251Table().at(uchar(c)));
                break;
            }
        }
        if (!line_.isEmpty())
            lines_ << line_;
        return lines_;
    }

private:
    struct State {
        bool skip = false;   // inside a destination whose text is not shown
        int uc = 1;          // fallback characters that follow a Unicode escape
    };

    void text(QChar c)
    {
        if (consumeFallback() || state_.skip)
            return;
        line_ += c;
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
        if (state_.skip)
            return;
        lines_ << line_;
        line_.clear();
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
            const int hi = pos_ < bytes_.size() ? hexValue(bytes_[pos_]) : -1;
            const int lo = pos_ + 1 < bytes_.size() ? hexValue(bytes_[pos_ + 1]) : -1;
            if (hi < 0 || lo < 0)
                break;   // not an escape; the bytes that follow are read as they are
            pos_ += 2;
            text(cp1251Table().at(hi * 16 + lo));
            break;
        }
        case '*':
            state_.skip = true;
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
            pos_ += hasParam && param > 0 ? qsizetype(qMin<long long>(param, rest)) : 0;
        } else if (isDestination(word)) {
            state_.skip = true;
        } else {
            consumeFallback();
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
    QString line_;
    QStringList lines_;
};

} // namespace

QByteArray writeParagraphs(const QStringList& lines)
{
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
           "{\\fonttbl{\\f0\\fnil\\fcharset204 MS Sans Serif;}}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs16 ";
    for (const QString& line : lines) {
        appendText(out, line);
        out += "\\par\r\n";
    }
    out += "}";
    return out;
}

std::optional<QStringList> readParagraphs(QByteArrayView bytes)
{
    qsizetype start = 0;
    while (start < bytes.size()
           && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\r'
               || bytes[start] == '\n'))
        ++start;
    if (!bytes.sliced(start).startsWith("{\\rtf"))
        return std::nullopt;
    return Reader(bytes).read(start);
}

} // namespace rtf
