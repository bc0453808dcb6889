#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

// Every stream reader of the library as a pure function over bytes: the result, or the read
// error (EReadError) or the reader's own exception for bytes that are not what it reads.
// They touch nothing outside their input, so a fuzzer can call them directly.
namespace dclreaders {

QByteArray CompressedStream(const QByteArray& bytes);                  // the decompressed data
QByteArray CodecBlock(const QByteArray& bytes);                        // one codec block
// The items loaded into a buffer of that limit (-1 none) and dropping rule.
int LifoBuffer(const QByteArray& bytes, int maxSize = -1, bool dropOldest = true);
QByteArray WaveData(const QByteArray& bytes);                          // the "Data" property
QByteArray WaveBlock(const QByteArray& bytes, bool compressed);
QStringList StringsBlock(const QByteArray& bytes, bool compressed);
QImage GraphicBlock(const QByteArray& bytes, bool compressed);
QString ShortString(const QByteArray& bytes);
// A list stream of the kind (0 image, 1 bitmap, 2 wave, 3 string list): the items read.
int ContainerStream(const QByteArray& bytes, int kind, bool withOffsets);
// A container file: its kind (6 unknown) after reading the header and, when known, the items.
int ContainerFile(const QByteArray& bytes);
// A face controller's "Settings" value: the setting objects read.
int FaceSettings(const QByteArray& bytes);
// A face controller state's "Kind" value: the kind's index.
int FaceStateKind(const QByteArray& bytes);
// Face controller state list then setting objects, as a form stores them; answers the state count.
int FaceStates(const QByteArray& bytes);

} // namespace dclreaders
