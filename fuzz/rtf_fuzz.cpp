// The rich-text reader: no crash and bounded memory on any bytes; the paragraphs it reads, and
// any lines at all (the input taken as UTF-16 text), are written and read back unchanged; a
// formatted document read from any bytes and written again reads back to the same document.

#include "support/fuzzsupport.h"
#include "toolkit/rtfcodec.h"

#include <QString>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    std::optional<QStringList> read;
    {
        fuzz::MemoryBound bound(64 * std::size_t(size) + (256 << 10), "rich text read");
        read = rtf::readParagraphs(bytes);
    }
    if (read)
        fuzz::Check(rtf::readParagraphs(rtf::writeParagraphs(*read)) == read, "read paragraphs round-trip");

    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QStringList lines = text.split(QChar(0x2029));   // a paragraph separator splits lines
    fuzz::Check(rtf::readParagraphs(rtf::writeParagraphs(lines)) == lines, "any lines round-trip");

    QTextDocument document;
    if (rtf::readDocument(bytes, document)) {
        const QByteArray written = rtf::writeDocument(document);
        QTextDocument again;
        fuzz::Check(rtf::readDocument(written, again), "a written document is rich text");
        fuzz::Check(rtf::writeDocument(again) == written, "formatted document round-trip");
    }
    return 0;
}
