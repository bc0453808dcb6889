// Windows-1251: every byte decodes and encodes back; any text encodes to at most one byte a
// character, and decodes back to itself with "?" for what the code page cannot hold.

#include "platform/codepage.h"
#include "support/fuzzsupport.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString decoded = platform::fromCp1251(bytes);
    fuzz::Check(decoded.size() == bytes.size(), "one character a byte");
    fuzz::Check(platform::toCp1251(decoded) == bytes, "bytes round-trip");

    const QStringView text(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QByteArray encoded = platform::toCp1251(text);
    fuzz::Check(encoded.size() <= text.size(), "at most one byte a character");
    const QString back = platform::fromCp1251(encoded);
    qsizetype at = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++at) {
        fuzz::Check(at < back.size(), "every character written");
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;   // a pair is one character
        else if (platform::isCp1251(c)) {
            fuzz::Check(back[at] == c, "a code page character round-trips");
            continue;
        }
        fuzz::Check(back[at] == QLatin1Char('?'), "a foreign character becomes ?");
    }
    fuzz::Check(at == back.size(), "nothing more written");
    return 0;
}
