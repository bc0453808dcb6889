#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

class QTextDocument;

// A reader and writer for the rich-text documents a rich edit keeps: Windows-1251 text with
// Unicode escapes for the rest.
namespace rtf {

// A complete 7-bit RTF document holding each line as one paragraph. Characters outside
// Windows-1251 are written as Unicode escapes, so every line reads back unchanged.
QByteArray writeParagraphs(const QStringList& lines);

// The paragraphs of a document, or nullopt when the bytes are not RTF. Damaged or truncated
// documents give what can be read; text after the last paragraph mark counts when non-empty.
std::optional<QStringList> readParagraphs(QByteArrayView bytes);

// The formatted text as RTF: bold, italic, underline, strikethrough, colour, highlight, font,
// size and superscript or subscript of the characters and the alignment of each paragraph. Text with no font or size of its own is in the memo's
// face, MS Sans Serif of 8 points; text without any formatting is written in the layout of
// writeParagraphs.
QByteArray writeDocument(const QTextDocument& document);

// Replaces the content of `document` with the paragraphs of an RTF document and the formatting
// writeDocument keeps; other groups are skipped. False, and the document untouched, when the
// bytes are not RTF; damaged documents give what can be read, as for readParagraphs.
bool readDocument(QByteArrayView bytes, QTextDocument& document);

} // namespace rtf
