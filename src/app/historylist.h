#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// History lists: the whole item list of an entry field, one item a line (Windows-1251, CR LF),
// read when the field is entered and written when a new item is added on leaving it.

// Callsign, name, QTH and locator history files.
inline constexpr char kCallsignHistory[] = "C:\\TRV\\Callsign.tr";
inline constexpr char kNameHistory[] = "C:\\TRV\\NAMEOperator.tr";
inline constexpr char kQthHistory[] = "C:\\TRV\\QTHOperator.tr";
inline constexpr char kLocatorHistory[] = "C:\\TRV\\QTHLocator.tr";

// A file larger than this is not a history list the program wrote.
inline constexpr qint64 kMaximumHistoryFileSize = 8 * 1024 * 1024;

struct HistoryRead {
    std::optional<QStringList> items;   // none: keep the field's items
    QString error;                      // why an existing file could not be used
};

// The lines of a history file; no items and no error when the file does not exist.
HistoryRead ReadHistoryList(const QString& programPath);

// The items of a history file's bytes: one a line, lines ended by CR LF, LF or CR.
QStringList DecodeHistoryList(QByteArrayView bytes);
// The bytes of a history file holding the items.
QByteArray EncodeHistoryList(const QStringList& items);

// Writes the whole list; false with the error text when the file cannot be written.
bool WriteHistoryList(const QString& programPath, const QStringList& items, QString* errorText);

// Whether leaving a field with `text` adds it: not empty, not a single blank, and not already
// in the list in any letter case.
bool BelongsInHistory(const QStringList& items, const QString& text);

// The list with `text` added: at its word-sorted place in a sorted field, else at the end.
QStringList WithHistoryItem(QStringList items, const QString& text, bool sorted);
