/*
 * Parsing, formatting and rounding helpers that follow the classic run-time library's rules, plus
 * an exception that keeps its QString message. StrToInt wraps TryStrToInt and turns its failure
 * into EConvertError.
 */
#include "toolkit/sysutils.h"

#include <cmath>
#include <limits>

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

bool TryStrToInt(const QString& text, int& value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // An empty or all-blank text fails here, and so does a sign or hex prefix with nothing after
    // it. Trailing blanks fail later as non-digits.
    if (i >= n)
        return false;
    long long result = 0;
    for (; i < n; ++i) {
        const int digit = QChar(text[i]).digitValue();
        const char16_t u = text[i].unicode();
        int d = -1;
        // Only ASCII digits count as digits, and the letters a to f count only after a hex prefix.
        if (u < 128 && digit >= 0)
            d = digit;
        else if (base == 16 && u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        if (d < 0 || d >= base)
            return false;
        result = result * base + d;
        // The limit is one past int's maximum so that "-2147483648" still parses. The sign and the
        // final range check settle the result.
        if (result > std::numeric_limits<int>::max() + 1LL)
            return false;
    }
    if (negative)
        result = -result;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return false;
    value = int(result);
    return true;
}

int StrToInt(const QString& text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString IntToStr(long long value)
{
    return QString::number(value);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    long long q = product / c;
    const long long r = product % c;
    // The truncated quotient moves away from zero when the remainder is half or more. For example,
    // 5*3/2 gives q 7 and r 1, so 8; with -5, q -7 and r -1 give -8.
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c)))
        q += ((product < 0) != (c < 0)) ? -1 : 1;
    return int(q);
}

long long Round(double value)
{
    return static_cast<long long>(std::nearbyint(value));   // default rounding mode: half to even
}
