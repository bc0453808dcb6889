#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The container of Excel 97-2003 workbooks (and of other classic office files): a file of
// sectors holding named streams, chained through an allocation table.
namespace platform {

// True when the bytes start with the container's signature.
bool isCompoundDocument(QByteArrayView bytes);

// The bytes of the stream of that name (compared without case) directly in the container's root;
// nothing when the container is damaged or holds no such stream. Memory stays within the size
// of the file, whatever its tables claim.
std::optional<QByteArray> compoundDocumentStream(QByteArrayView file, QStringView name);

} // namespace platform
