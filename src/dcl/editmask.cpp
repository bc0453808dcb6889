/*
 * Parses a field mask into one entry per text position and checks characters against it. Each
 * entry holds the kind of character it takes, whether it is required and whether it is a literal.
 * Positions are 1-based like the edit's caret, and queries outside 1..Count answer false, the
 * blank or 0. The mask character r is decided by a check function that the caller passes.
 */
#include "dcl/editmask.h"

namespace {

const QString kMaskCharacters = QStringLiteral("aAb09crv18#*");

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsSign(QChar c)
{
    return c == u'+' || c == u'-';
}

// "r" is missing here because Accepts sends it to the caller's check. A null kind takes nothing.
bool KindAccepts(QChar kind, QChar c)
{
    switch (kind.unicode()) {
    case u'a': return c.isLetter() && c.isLower();
    case u'A': return c.isLetter() && c.isUpper();
    case u'b': return c.isLetter();
    case u'0': return IsDigit(c);
    case u'9': return c >= u'1' && c <= u'9';
    case u'c': return c.isLetter() || IsDigit(c);
    case u'v': return IsSign(c);
    case u'1': return c == u'0' || c == u'1';
    case u'8': return IsDigit(c) || c == u' ';
    case u'#': return IsDigit(c) || IsSign(c);
    case u'*': return (c >= u'1' && c <= u'9') || IsSign(c);
    default: return false;
    }
}

} // namespace

TDclEditMask::TDclEditMask(const QString& mask)
{
    bool required = false;
    QChar lastKind;
    // "!" and an escaping backslash take no position of their own. A trailing backslash with
    // nothing after it falls to the last branch as a placeholder. Example: "!AA-\-" gives a
    // required A, an A, a "-" of kind A, and a literal "-".
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'!') {
            required = true;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            positions_.push_back({mask[++i], false, true});
            required = false;
        } else {
            // A character outside the table takes the kind of the mask character before it.
            if (kMaskCharacters.contains(c))
                lastKind = c;
            positions_.push_back({lastKind, required, false});
            required = false;
        }
    }
}

bool TDclEditMask::IsLiteral(int pos) const
{
    return pos >= 1 && pos <= Count() && positions_[pos - 1].literal;
}

bool TDclEditMask::IsRequired(int pos) const
{
    return pos >= 1 && pos <= Count() && positions_[pos - 1].required;
}

QChar TDclEditMask::ShownAt(int pos, QChar blank) const
{
    return IsLiteral(pos) ? positions_[pos - 1].kind : blank;
}

QString TDclEditMask::BlankText(QChar blank) const
{
    QString text;
    for (int pos = 1; pos <= Count(); ++pos)
        text += ShownAt(pos, blank);
    return text;
}

bool TDclEditMask::Accepts(int pos, QChar c, const TDclMaskCheck& check) const
{
    if (pos < 1 || pos > Count())
        return false;
    const Position& p = positions_[pos - 1];
    if (p.literal)
        return c == p.kind;
    if (p.kind == u'r')
        return check && check(pos, c);
    return KindAccepts(p.kind, c);
}

bool TDclEditMask::Fits(const QString& text, QChar blank, const TDclMaskCheck& check) const
{
    if (text.size() != Count())
        return false;
    for (int pos = 1; pos <= Count(); ++pos) {
        const QChar c = text[pos - 1];
        // A blank passes only on a free position; a literal position must hold the literal itself.
        if (!(c == blank && !IsLiteral(pos)) && !Accepts(pos, c, check))
            return false;
    }
    return true;
}

int TDclEditMask::FirstUnfitRequired(const QString& text, QChar blank, const TDclMaskCheck& check) const
{
    for (int pos = 1; pos <= Count(); ++pos) {
        if (!IsRequired(pos))
            continue;
        // Text shorter than the mask counts as blank past its end, so a missing required character
        // is reported.
        const QChar c = pos <= text.size() ? text[pos - 1] : blank;
        if (c == blank || !Accepts(pos, c, check))
            return pos;
    }
    return 0;
}
