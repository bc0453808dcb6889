#pragma once

// The picture readers' shared check: no crash, a decoded picture has exactly its pixels, and
// decoding allocates at most `perByte` bytes per input byte beyond a fixed `slack`.

#include "daynightmap/picturedecode.h"
#include "support/fuzzsupport.h"

namespace fuzz {

template <class Decoder>
void DecodePicture(Decoder decode, const std::uint8_t* data, std::size_t size, std::size_t perByte,
                   std::size_t slack, const char* what)
{
    const QByteArray bytes = Bytes(data, size);
    PictureLoad load;
    {
        MemoryBound bound(perByte * size + slack, what);
        load = decode(bytes, QStringLiteral("fuzz"), PictureSource::File);
    }
    Check(load.ok() != load.hasMessage(), "a picture or a message");
    if (!load.ok())
        return;
    const DecodedPicture& p = *load.picture;
    Check(p.width > 0 && p.height > 0 && (p.channels == 3 || p.channels == 4), "picture shape");
    Check(p.pixels.size() == std::size_t(p.width) * std::size_t(p.height) * std::size_t(p.channels),
          "tight rows");
}

} // namespace fuzz
