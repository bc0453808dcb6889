/*
 * Small string helpers: tests for blank text, padding, backslash handling on paths, a reversible
 * byte scrambler whose 16-bit key changes after every byte, and a text-safe encoding. The encoding
 * packs three bytes into four characters behind a decimal length prefix, so the decoder can drop
 * the padding.
 */
#include "dcl/dclstrings.h"

#include <algorithm>

// Only the space character counts as blank. A tab makes the text non-blank, and an empty text is
// blank.
bool IsBlankString(const QString& S)
{
    for (QChar c : S)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString FillString(int N, QChar C)
{
    return N > 0 ? QString(N, C) : QString();
}

// A blank path, including the empty one, always gets the backslash, so an empty path becomes a
// single backslash.
QString IncludeTrailingSlash(const QString& Path)
{
    if (!IsBlankString(Path) && Path.endsWith(QLatin1Char('\\')))
        return Path;
    return Path + QLatin1Char('\\');
}

QString ExcludeTrailingSlash(const QString& Path)
{
    if (!IsBlankString(Path) && Path.endsWith(QLatin1Char('\\')))
        return Path.chopped(1);
    return Path;
}

namespace {

QByteArray Scramble(const QByteArray& S, std::uint16_t key, bool advanceWithOutput)
{
    QByteArray out(S.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < S.size(); ++i) {
        const std::uint8_t in = std::uint8_t(S[i]);
        const std::uint8_t o = in ^ std::uint8_t(key >> 8);
        out[i] = char(o);
        // Both directions advance the key with the scrambled byte: the output when scrambling, the
        // input when unscrambling. This keeps the two key sequences equal, so the transform is
        // reversible.
        key = std::uint16_t((key + (advanceWithOutput ? o : in)) * 39059u + 35953u);
    }
    return out;
}

} // namespace

QByteArray ScrambleString(const QByteArray& S, std::uint16_t Key)
{
    return Scramble(S, Key, true);
}

QByteArray UnscrambleString(const QByteArray& S, std::uint16_t Key)
{
    return Scramble(S, Key, false);
}

QByteArray EncodeText6(const QByteArray& S)
{
    QByteArray padded = S;
    // An empty text still gets one group (two spaces and a zero byte).
    if (padded.isEmpty())
        padded = QByteArray("  ", 3);
    while (padded.size() % 3)
        padded.append(' ');
    // The prefix holds the unpadded length. Example: "AB" pads to "AB ", giving 0x414220, whose
    // 6-bit groups 16, 20, 8 and 32 yield "2:@D8P".
    QByteArray out = QByteArray::number(S.size()) + ':';
    for (qsizetype i = 0; i < padded.size(); i += 3) {
        const unsigned v = unsigned(std::uint8_t(padded[i])) << 16
                           | unsigned(std::uint8_t(padded[i + 1])) << 8 | std::uint8_t(padded[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            out.append(char('0' + ((v >> shift) & 0x3F)));
    }
    return out;
}

QByteArray DecodeText6(const QByteArray& T)
{
    const qsizetype colon = T.indexOf(':');
    const QByteArray body = colon < 0 ? QByteArray() : T.mid(colon + 1);
    bool ok = false;
    const qsizetype length = colon < 0 ? 0 : T.left(colon).toLongLong(&ok);
    QByteArray out;
    // Only whole four-character groups are read, and a trailing partial group is dropped. For
    // "2:@D8P" this yields "AB ", and the length cut below leaves "AB".
    for (qsizetype i = 0; i + 4 <= body.size(); i += 4) {
        unsigned v = 0;
        for (int k = 0; k < 4; ++k)
            v = v << 6 | (unsigned(std::uint8_t(body[i + k]) - '0') & 0x3F);
        out.append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    }
    // A length that is not a count of bytes marks a damaged text: none of it is trusted.
    out.truncate(ok ? std::clamp<qsizetype>(length, 0, out.size()) : 0);
    return out;
}
