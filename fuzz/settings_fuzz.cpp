// The settings store's file (rich text or plain lines): no crash, bounded memory, at least the
// lines used by index, no line break inside a line, and what the store saves loads back the same.

#include "app/settingsstore.h"
#include "support/fuzzsupport.h"
#include "toolkit/rtfcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    QStringList lines;
    {
        // A plain file of empty lines is the densest: a list entry for each line-end byte.
        fuzz::MemoryBound bound(64 * std::size_t(size) + (256 << 10), "settings load");
        lines = SettingsStore::linesOfFile(bytes);
    }
    fuzz::Check(lines.size() >= SettingsStore::kMinimumLineCount, "lines used by index");
    for (const QString& line : lines)
        fuzz::Check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                    "no line break inside a line");
    fuzz::Check(SettingsStore::linesOfFile(rtf::writeParagraphs(lines)) == lines,
                "saved settings load back the same");
    return 0;
}
