/*
 * Reads, decodes, encodes and writes the history lists of entry fields as code page 1251 text with
 * one item per line, and decides whether and where a typed text joins a list.
 */
#include "app/historylist.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/filewrites.h"
#include "platform/paths.h"
#include "toolkit/wordsort.h"

#include <QFileInfo>

HistoryRead ReadHistoryList(const QString& programPath)
{
    const QString host = platform::hostPath(programPath);
    const QFileInfo info(host);
    if (!info.exists())
        return {};
    // The size is checked before reading, so an oversized file is refused with its size in the
    // message; the same limit is also passed to the read.
    if (info.isFile() && info.size() > kMaximumHistoryFileSize)
        return {std::nullopt, QStringLiteral("Файл %1 слишком велик для списка (%2 байт).").arg(programPath).arg(info.size())};
    QString error;
    const std::optional<QByteArray> bytes = platform::readWholeFile(host, &error, kMaximumHistoryFileSize);
    if (!bytes)
        return {std::nullopt, error};
    return {DecodeHistoryList(*bytes), {}};
}

QStringList DecodeHistoryList(QByteArrayView bytes)
{
    QString text = platform::fromCp1251(bytes);
    // Lines may end in CRLF, CR or LF; all become LF before splitting, so "a\r\nb\r\n" gives the
    // two items a and b.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the break after the last line ends it; it starts no item
    return lines;
}

QByteArray EncodeHistoryList(const QStringList& items)
{
    QByteArray bytes;
    for (const QString& item : items) {
        bytes += platform::toCp1251(item);
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteHistoryList(const QString& programPath, const QStringList& items, QString* errorText)
{
    return platform::fileWrites().writeAtomically(platform::hostPath(programPath), EncodeHistoryList(items),
                                                  errorText);
}

bool BelongsInHistory(const QStringList& items, const QString& text)
{
    // A single space counts as empty too, and a text already in the list in any letter case is not
    // added again.
    if (text.isEmpty() || text == QLatin1String(" "))
        return false;
    return !items.contains(text, Qt::CaseInsensitive);
}

QStringList WithHistoryItem(QStringList items, const QString& text, bool sorted)
{
    // Sorted lists take the text at its word-sort position; others get it at the end.
    if (sorted)
        items.insert(WordSortInsertPosition(items, text), text);
    else
        items.append(text);
    return items;
}
