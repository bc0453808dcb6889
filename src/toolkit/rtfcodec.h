#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

// A small reader and writer for the rich-text documents in which a rich edit keeps its lines:
// one paragraph per line, Windows-1251 text.
namespace rtf {

// A complete 7-bit RTF document holding each line as one paragraph. Characters outside
// Windows-1251 are written as Unicode escapes, so every line reads back unchanged.
QByteArray writeParagraphs(const QStringList& lines);

// The paragraphs of a document, or nullopt when the bytes are not RTF. Damaged or truncated
// documents give what can be read; text after the last paragraph mark counts when non-empty.
std::optional<QStringList> readParagraphs(QByteArrayView bytes);

} // namespace rtf
