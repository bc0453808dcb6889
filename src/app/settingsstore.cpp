/*
 * Keeps the program's settings as a list of text lines read from and written to one file, with
 * typed reads and writes layered on top. load reads the file within a size limit and takes its RTF
 * paragraphs, or else plain Windows-1251 lines. It then strips line breaks and pads a short result
 * from the template, and save writes all lines back as RTF. Every change of the lines draws a new
 * number from a counter shared by all stores. Reads past the end give an empty line, and writes
 * past it are dropped.
 */
#include "app/settingsstore.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "toolkit/rtfcodec.h"


#include <algorithm>

namespace {

// A stored line never holds a line break: it would split into two lines at the next load.
QString withoutLineBreaks(QString text)
{
    // Each CR and each LF becomes one blank, so a CR LF pair becomes two blanks.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Windows-1251 text, lines ended by CR LF or LF; a final line ending adds no empty line.
QStringList plainTextLines(const QByteArray& bytes)
{
    // Splitting on LF and then chopping a trailing CR handles both line endings. "a\r\nb\n" gives
    // "a", "b" and a final empty piece, which is dropped below.
    QStringList lines = platform::fromCp1251(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // split returns at least one piece, so last() always has one to look at; empty bytes end as no
    // lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<int> parseWholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // One leading sign is allowed. "+" or "-" alone, or an empty line, is not a number.
    const qsizetype digitsFrom =
        trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (trimmed.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < trimmed.size(); ++i) {
        // Only ASCII digits pass, so "12.5", "1e3" and "12 3" are refused.
        if (trimmed[i] < QLatin1Char('0') || trimmed[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // Digits that overflow int, such as "99999999999", make toInt fail and give no value.
    const int value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

SettingsStore::SettingsStore() : lines_(templateLines()) {}

QStringList SettingsStore::templateLines()
{
    QStringList lines;
    lines.reserve(kTemplateLineCount);
    for (int i = 0; i < kTemplateLineCount; ++i) {
        const bool blanks = (i <= 19) || (i >= 21 && i <= 26);
        // 38 to 55 blanks, varying from line to line as the original template's did.
        lines << (blanks ? QString(38 + (i * 7) % 18, QLatin1Char(' ')) : QString());
    }
    return lines;
}

int SettingsStore::count() const
{
    return int(lines_.size());
}

QString SettingsStore::line(int index) const
{
    return index >= 0 && index < count() ? lines_.at(index) : QString();
}

void SettingsStore::setLine(int index, const QString& text)
{
    if (index < 0 || index >= count())
        return;
    // A new revision is drawn even when the text is unchanged.
    lines_[index] = withoutLineBreaks(text);
    revision_ = nextRevision();
}

quint64 SettingsStore::nextRevision()
{
    // One counter serves the whole program, so two stores never hold the same revision. Each
    // store's member initializer also draws from it.
    static quint64 last = 0;
    return ++last;
}

const QStringList& SettingsStore::lines() const
{
    return lines_;
}

bool SettingsStore::isYes(int index) const
{
    return line(index) == QLatin1String("yes");
}

bool SettingsStore::isOne(int index) const
{
    return line(index) == QLatin1String("1");
}

std::array<int, 3> SettingsStore::rgb(int first, std::array<int, 3> defaults) const
{
    std::array<int, 3> components = defaults;
    for (int i = 0; i < 3; ++i) {
        // For example, lines "300", "x" and "-5" with defaults {1, 2, 3} give {255, 2, 0}.
        if (const auto value = parseWholeNumber(line(first + i)))
            components[i] = std::clamp(*value, 0, 255);
    }
    return components;
}

void SettingsStore::setRgb(int first, int r, int g, int b)
{
    // Values are stored as given; clamping happens only when rgb reads them back.
    setLine(first, QString::number(r));
    setLine(first + 1, QString::number(g));
    setLine(first + 2, QString::number(b));
}

std::optional<int> SettingsStore::wholeNumber(int index) const
{
    return parseWholeNumber(line(index));
}

bool SettingsStore::load(const QString& hostPath, QString* errorText)
{
    // The limit also stops a file that grows while it is read, without reserving it up front.
    const std::optional<QByteArray> bytes = platform::readWholeFile(hostPath, errorText, kMaximumFileSize);
    // On failure lines_ and revision_ are left untouched, and the error text comes from the read.
    if (!bytes)
        return false;
    lines_ = linesOfFile(*bytes);
    revision_ = nextRevision();
    return true;
}

QStringList SettingsStore::linesOfFile(const QByteArray& bytes)
{
    QStringList loaded;
    // Bytes that parse as RTF paragraphs are taken as such; anything else is read as plain text.
    if (const auto paragraphs = rtf::readParagraphs(bytes))
        loaded = *paragraphs;
    else
        loaded = plainTextLines(bytes);
    for (QString& line : loaded)
        line = withoutLineBreaks(line);

    // A short file gets the template's lines up to the last line used by index, so options
    // written later are kept instead of silently dropped.
    const QStringList fill = templateLines();
    for (qsizetype i = loaded.size(); i < kMinimumLineCount; ++i)
        loaded << fill.at(i);
    return loaded;
}

bool SettingsStore::save(const QString& hostPath, QString* errorText) const
{
    return platform::writeFileAtomically(hostPath, rtf::writeParagraphs(lines_), errorText);
}

std::optional<SettingsStore::WindowRectangle> SettingsStore::windowRectangle(int first) const
{
    const auto top = wholeNumber(first), left = wholeNumber(first + 1);
    const auto height = wholeNumber(first + 2), width = wholeNumber(first + 3);
    // All four lines must parse; one bad line discards the whole rectangle.
    if (!top || !left || !height || !width)
        return std::nullopt;
    return WindowRectangle{*top, *left, *height, *width};
}

void SettingsStore::setWindowRectangle(int first, const WindowRectangle& r)
{
    setLine(first, QString::number(r.top));
    setLine(first + 1, QString::number(r.left));
    setLine(first + 2, QString::number(r.height));
    setLine(first + 3, QString::number(r.width));
}
