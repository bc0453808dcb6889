// Every stream reader of the library, the first byte choosing which: it answers, or raises one
// of the library's exceptions, within memory bounded by what its input can expand to; any other
// outcome is a finding.

#include "dcl/bytereaders.h"
#include "support/fuzzsupport.h"
#include "toolkit/sysutils.h"

#include <functional>

namespace {

using Reader = std::function<void(const QByteArray&)>;

const std::vector<Reader>& Readers()
{
    using namespace dclreaders;
    static const std::vector<Reader> readers = [] {
        std::vector<Reader> all = {
            [](const QByteArray& b) { CompressedStream(b); },
            [](const QByteArray& b) { CodecBlock(b); },
            [](const QByteArray& b) { LifoBuffer(b); },
            [](const QByteArray& b) { WaveData(b); },
            [](const QByteArray& b) { ShortString(b); },
            [](const QByteArray& b) { ContainerFile(b); },
        };
        for (bool compressed : {false, true}) {
            all.push_back([compressed](const QByteArray& b) { WaveBlock(b, compressed); });
            all.push_back([compressed](const QByteArray& b) { StringsBlock(b, compressed); });
            all.push_back([compressed](const QByteArray& b) { GraphicBlock(b, compressed); });
        }
        for (int kind = 0; kind < 4; ++kind)
            for (bool withOffsets : {false, true})
                all.push_back([kind, withOffsets](const QByteArray& b) { ContainerStream(b, kind, withOffsets); });
        // A bounded buffer that refuses the items beyond its limit (appended: the seeds keep their readers).
        all.push_back([](const QByteArray& b) { LifoBuffer(b, 2, false); });
        all.push_back([](const QByteArray& b) { FaceSettings(b); });
        all.push_back([](const QByteArray& b) { FaceStateKind(b); });
        all.push_back([](const QByteArray& b) { FaceStates(b); });
        return all;
    }();
    return readers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto& readers = Readers();
    const Reader& read = readers[data[0] % readers.size()];
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    // A codec run writes up to 4111 bytes from 4; a codec block always takes its 64 KiB.
    fuzz::MemoryBound bound(3 * 4111 * size + (4 << 20), "library stream read");
    try {
        read(bytes);
    } catch (const Exception&) {
        // Bytes that are not what the reader reads: the expected refusal.
    }
    return 0;
}
