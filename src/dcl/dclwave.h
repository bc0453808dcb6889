#pragma once

#include "dcl/dclobject.h"
#include "dcl/dcltypes.h"
#include "toolkit/tstream.h"

#include <QByteArray>
#include <memory>

// The bytes of a RIFF/WAVE sound, examined when loaded.
class TDclWave : public TDclObject {
public:
    TDclWave() = default;
    ~TDclWave() override;
    QString ClassName() const override { return QStringLiteral("TDclWave"); }

    static std::unique_ptr<TDclWave> CreateFromFile(const QString& hostPath);
    void LoadFromFile(const QString& hostPath);
    void LoadFromStream(TStream& Stream);      // from the position to the end
    void SaveToFile(const QString& hostPath);
    void SaveToStream(TStream& Stream);        // the bytes, without a size
    // The "Data" property of a form stream: a 4-byte size and the bytes.
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream);
    void Assign(const TDclObject* Source) override;   // nullptr clears

    bool IsEmpty() const { return data_.isEmpty(); }
    int GetSize() const { return int(data_.size()); }
    const QByteArray& Data() const { return data_; }

    // Examines and takes Count bytes of the stream: EInvalidWave with the data unchanged when
    // they are no wave, EReadError when they end too soon.
    void LoadExamined(TStream& Stream, std::int64_t Count);

private:
    void Replace(const QByteArray& bytes);
    QByteArray data_;
};

// Wave data in a list stream: a 4-byte size and the bytes, or the compressed block layout.
void WriteWaveBlock(TStream& Stream, TDclWave& Wave, bool Compressed);
void ReadWaveBlock(TStream& Stream, TDclWave& Wave, bool Compressed);
