/*
 * Wraps each stream reader of the library so it takes a byte array and gives back the decoded
 * result or a count of what was read. Every function builds its own memory stream and its own
 * buffer, wave, bitmap, list or face controller as locals, feeds it the bytes and reports the
 * outcome. No state outlives a call, and any read exception from the underlying reader passes
 * straight out to the caller.
 */
#include "dcl/bytereaders.h"

#include "dcl/blockcodec.h"
#include "dcl/dclbuffers.h"
#include "dcl/dclstreams.h"
#include "dcl/dclcontainer.h"
#include "dcl/dclwave.h"
#include "dcl/facecontroller.h"

#include <memory>
#include <vector>

namespace dclreaders {

QByteArray CompressedStream(const QByteArray& bytes)
{
    return DecodeCompressedStream(bytes);
}

QByteArray CodecBlock(const QByteArray& bytes)
{
    // The output buffer is sized to kMaxCodecBlock before decoding; DecompressBlock answers how
    // many bytes it wrote, and only those n bytes are copied into the result.
    std::vector<std::uint8_t> out(kMaxCodecBlock);
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::size_t n = DecompressBlock({in, std::size_t(bytes.size())}, out);
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(n));
}

int LifoBuffer(const QByteArray& bytes, int maxSize, bool dropOldest)
{
    TDclDynLIFOBuffer buffer;
    // The limit and the dropping rule are set before LoadFromStream, so the load runs under them
    // and Count answers what the buffer holds afterwards.
    buffer.MaxSize = maxSize;
    buffer.DropOldest = dropOldest;
    TMemoryStream stream(bytes);
    buffer.LoadFromStream(stream);
    return buffer.Count();
}

QByteArray WaveData(const QByteArray& bytes)
{
    TDclWave wave;
    TMemoryStream stream(bytes);
    wave.ReadData(stream);
    return wave.Data();
}

QByteArray WaveBlock(const QByteArray& bytes, bool compressed)
{
    TDclWave wave;
    TMemoryStream stream(bytes);
    ReadWaveBlock(stream, wave, compressed);
    return wave.Data();
}

QStringList StringsBlock(const QByteArray& bytes, bool compressed)
{
    TMemoryStream stream(bytes);
    return ReadStringsBlock(stream, compressed);
}

QImage GraphicBlock(const QByteArray& bytes, bool compressed)
{
    TMemoryStream stream(bytes);
    TBitmap bitmap;
    ReadGraphicBlock(stream, bitmap, compressed);
    return bitmap.Image();
}

QString ShortString(const QByteArray& bytes)
{
    TMemoryStream stream(bytes);
    return ReadStreamShortString(stream);
}

namespace {

std::unique_ptr<TDclCustomContainer> ListOfKind(int kind)
{
    // Kinds 0 to 3 give a fresh, empty list of the matching class. Any other kind, including the
    // unknown container kind, gives null, which both callers treat as nothing to load.
    switch (kind) {
    case 0: return std::make_unique<TDclImageList>();
    case 1: return std::make_unique<TDclBitmapList>();
    case 2: return std::make_unique<TDclWaveList>();
    case 3: return std::make_unique<TDclStringList>();
    default: return nullptr;
    }
}

} // namespace

int ContainerStream(const QByteArray& bytes, int kind, bool withOffsets)
{
    auto list = ListOfKind(kind);
    if (!list)
        return 0;
    TMemoryStream stream(bytes);
    list->LoadFromStream(stream, withOffsets);
    return list->Count();
}

int ContainerFile(const QByteArray& bytes)
{
    TMemoryStream stream(bytes);
    const TDclContainerHeader header = ReadContainerHeader(stream);
    if (auto list = ListOfKind(header.Kind)) {
        // ReadContainerHeader has already consumed the length byte, the 8-byte signature, the
        // count and the offset table. Position 9 (1 + 8) rewinds to the count, because
        // LoadFromStream reads the count itself and skips the offsets.
        stream.SetPosition(9);
        list->LoadFromStream(stream, true);
    }
    return header.Kind;
}

int FaceSettings(const QByteArray& bytes)
{
    TDclFaceController controller;
    TMemoryStream stream(bytes);
    controller.ReadSettings(stream);
    return controller.SettingObjects().Count();
}

int FaceStateKind(const QByteArray& bytes)
{
    TDclFaceController controller;
    TMemoryStream stream(bytes);
    // The kind is read into a state created through the controller's state list, not into a
    // free-standing object.
    TDclCFCStateObject* state = controller.States().Add();
    state->ReadKind(stream);
    return state->Kind();
}

int FaceStates(const QByteArray& bytes)
{
    TDclFaceController controller;
    TMemoryStream stream(bytes);
    controller.LoadFromStream(stream);
    return controller.States().Count();
}

} // namespace dclreaders
