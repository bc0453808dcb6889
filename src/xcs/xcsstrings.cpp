/*
 * Small helpers for 1-based string positions, backslash paths, file masks, rectangle alignment and
 * keyboard state. The position helpers turn Qt's 0-based indices, with -1 for none, into 1-based
 * ones with 0 for none by adding 1. xcsFileUsable converts the path to host form before it touches
 * the file system.
 */
#include "xcs/xcsstrings.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

int xcsMax(int a, int b)
{
    return a > b ? a : b;
}

int xcsMin(int a, int b)
{
    return a < b ? a : b;
}

TRect xcsAlignRect(const TRect& bounds, int width, int height, int horizontal, int vertical)
{
    int left = bounds.Left;
    // With bounds.Width() 100 and width 31, centring adds 69 / 2 = 34 to Left.
    if (horizontal == 1)
        left += (bounds.Width() - width) / 2;
    else if (horizontal == 2)
        left = bounds.Right - width;
    int top = bounds.Top;
    if (vertical == 1)
        top += (bounds.Height() - height) / 2;
    else if (vertical == 2)
        top = bounds.Bottom - height;
    return Rect(left, top, left + width, top + height);
}

TShiftState xcsShiftState()
{
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    TShiftState s = 0;
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

int xcsPosFrom(const QString& sub, const QString& text, int from)
{
    if (sub.isEmpty() || text.isEmpty() || from < 1)
        return 0;
    // from counts from 1, so from 3 searches from index 2; no hit gives -1 + 1 = 0.
    return int(text.indexOf(sub, from - 1)) + 1;
}

int xcsLastPos(const QString& sub, const QString& text, int at)
{
    if (sub.isEmpty() || text.isEmpty())
        return 0;
    // For "abcab" and "ab", at 0 gives 4 and at 3 gives 1.
    const qsizetype start = at <= 0 ? text.size() - 1 : qsizetype(at) - 1;
    return int(text.lastIndexOf(sub, start)) + 1;
}

QString xcsReplaceAt(const QString& text, int pos, int oldLength, const QString& inserted)
{
    QString result = text;
    // pos may be one past the end, which appends; an oldLength past the end removes up to the end.
    if (pos < 1 || pos > text.size() + 1)
        return result;
    return result.remove(pos - 1, oldLength).insert(pos - 1, inserted);
}

QString xcsReplaceAll(const QString& text, const QString& from, const QString& to)
{
    if (from.isEmpty())
        return text;
    QString result;
    qsizetype start = 0;
    // Each search resumes after the match, so "aaa" with "aa" replaced by "b" gives "ba".
    for (qsizetype hit; (hit = text.indexOf(from, start)) >= 0; start = hit + from.size())
        result += text.mid(start, hit - start) + to;
    return result + text.mid(start);
}

QString xcsReplaceChar(const QString& text, QChar from, QChar to)
{
    QString result = text;
    return result.replace(from, to);
}

QString xcsKeepChars(const QString& text, const QString& allowed)
{
    QString result;
    for (const QChar c : text)
        if (allowed.contains(c))
            result += c;
    return result;
}

void xcsSplitToLines(const QString& text, const QString& delimiter, QStringList& lines)
{
    lines = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter);
}

QString xcsAddBackslash(const QString& path)
{
    return path.endsWith(u'\\') ? path : path + u'\\';
}

QString xcsCollapseBackslashes(const QString& path)
{
    // The leading pair of a network path is set aside first; the loop then repeats until no pair
    // is left, so a run of any length ends as one.
    const bool unc = path.startsWith(QLatin1String("\\\\"));
    QString rest = unc ? path.mid(2) : path;
    while (rest.contains(QLatin1String("\\\\")))
        rest.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return unc ? QLatin1String("\\\\") + rest : rest;
}

namespace {

qsizetype NameStart(const QString& path)
{
    qsizetype i = path.size();
    // The scan stops just after the last separator: for "C:\dir\a.txt" it stops at 7, and for
    // "C:a" at 2.
    while (i > 0 && path[i - 1] != u'\\' && path[i - 1] != u':' && path[i - 1] != u'/')
        --i;
    return i;
}

// One part of a name (name or extension) under the mask's part.
QString MaskPart(const QString& mask, const QString& source)
{
    QString result;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        // A * copies the rest of the source from the same index and ends the part. A ? copies the
        // source character at its index, or nothing when the source is shorter.
        if (mask[i] == u'*')
            return result + source.mid(i);
        if (mask[i] == u'?') {
            if (i < source.size())
                result += source[i];
        } else {
            result += mask[i];
        }
    }
    return result;
}

} // namespace

QString xcsExtractFileName(const QString& path)
{
    return path.mid(NameStart(path));
}

QString xcsExtractFilePath(const QString& path)
{
    return path.left(NameStart(path));
}

QString xcsSystemFolder()
{
    return QStringLiteral("/usr/bin");
}

QString xcsApplyFileMask(const QString& sourceName, const QString& mask)
{
    if (mask.isEmpty() || mask == QLatin1String("*") || mask == QLatin1String("*.*"))
        return sourceName;
    const qsizetype sourceDot = sourceName.lastIndexOf(u'.');
    const QString sourceBase = sourceDot < 0 ? sourceName : sourceName.left(sourceDot);
    const QString sourceExt = sourceDot < 0 ? QString() : sourceName.mid(sourceDot + 1);
    const qsizetype maskDot = mask.lastIndexOf(u'.');
    const QString name = MaskPart(maskDot < 0 ? mask : mask.left(maskDot), sourceBase);
    const QString ext = maskDot < 0 ? QString() : MaskPart(mask.mid(maskDot + 1), sourceExt);
    // An empty resulting extension drops the dot, so "report.txt" with "*." gives "report".
    return ext.isEmpty() ? name : name + u'.' + ext;
}

bool xcsFileUsable(const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QByteArray host = QFile::encodeName(platform::hostPath(path));
    if (QFileInfo(QString::fromLocal8Bit(host)).isFile())
        return true;
    // Exclusive creation: a file that appears meanwhile is neither truncated nor removed.
    const int fd = ::open(host.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Creation failing for any reason, such as a missing folder or no write right, means unusable;
    // a file that was made is closed and removed before returning true.
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(host.constData());
    return true;
}
