/*
 * Holds a sound's raw bytes and moves them between files, plain streams, and form or list streams.
 * Every load path goes through LoadExamined, which reads the bytes and checks the RIFF header on a
 * private copy. Only after the check does it replace the data and signal a change.
 */
#include "dcl/dclwave.h"

#include "dcl/dclstreams.h"

// Playing sounds is not offered here, so replacing or freeing data has no playback to stop.

TDclWave::~TDclWave() = default;

std::unique_ptr<TDclWave> TDclWave::CreateFromFile(const QString& hostPath)
{
    auto wave = std::make_unique<TDclWave>();
    wave->LoadFromFile(hostPath);
    return wave;
}

void TDclWave::LoadFromFile(const QString& hostPath)
{
    TFileStream file(hostPath, TFileStream::fmOpenRead);
    LoadFromStream(file);
}

// Takes every byte from the current position to the end.
void TDclWave::LoadFromStream(TStream& Stream)
{
    LoadExamined(Stream, Stream.Size() - Stream.Position());
}

void TDclWave::SaveToFile(const QString& hostPath)
{
    TFileStream file(hostPath, TFileStream::fmCreate);
    SaveToStream(file);
}

// Writes no size prefix, unlike WriteData, so ReadData cannot read this back.
void TDclWave::SaveToStream(TStream& Stream)
{
    Stream.WriteBytes(data_);
}

void TDclWave::ReadData(TStream& Stream)
{
    LoadExamined(Stream, ReadStreamInt(Stream));
}

void TDclWave::WriteData(TStream& Stream)
{
    WriteStreamInt(Stream, std::int32_t(data_.size()));
    Stream.WriteBytes(data_);
}

void TDclWave::Assign(const TDclObject* Source)
{
    if (!Source) {
        // Clearing an already empty wave sends no change.
        if (!data_.isEmpty())
            Replace({});
        return;
    }
    if (const auto* wave = dynamic_cast<const TDclWave*>(Source)) {
        data_ = wave->data_;
        Change();
        return;
    }
    TDclObject::Assign(Source);
}

void TDclWave::LoadExamined(TStream& Stream, std::int64_t Count)
{
    // Tests the whole stream's size, not Count: an empty stream clears the wave without reading
    // anything.
    if (Stream.Size() == 0) {
        Assign(nullptr);
        return;
    }
    // The Count bytes are taken from the stream even when the check below fails.
    const QByteArray bytes = Stream.ReadBytes(Count);
    TMemoryStream probe(bytes);
    auto expect = [&](const char* tag) {
        if (probe.ReadBytes(4) != QByteArray(tag))
            throw EInvalidWave(ClassName() + QStringLiteral(": Cannot open file %s"));
    };
    expect("RIFF");
    probe.ReadBytes(4);
    expect("WAVE");
    expect("fmt ");
    probe.ReadBytes(4);
    // The check needs at least 34 bytes: three 4-byte tags, two 4-byte sizes and 14 format bytes.
    // The skipped sizes are not compared with anything.
    probe.ReadBytes(12 + 2);   // format tag, channels, rates, block alignment
    Replace(bytes);
}

void TDclWave::Replace(const QByteArray& bytes)
{
    data_ = bytes;
    Change();
}

void WriteWaveBlock(TStream& Stream, TDclWave& Wave, bool Compressed)
{
    if (Compressed) {
        TMemoryStream source(Wave.Data());
        // Only the bytes are written, because the compressed layout carries its own total.
        WriteCompressedStream(source, Stream, source.Size());
    } else {
        Wave.WriteData(Stream);
    }
}

void ReadWaveBlock(TStream& Stream, TDclWave& Wave, bool Compressed)
{
    if (!Compressed) {
        Wave.ReadData(Stream);
        return;
    }
    TMemoryStream data;
    ReadCompressedStream(Stream, data);
    // Rewound because LoadFromStream reads from the position to the end.
    data.SetPosition(0);
    Wave.LoadFromStream(data);
}
