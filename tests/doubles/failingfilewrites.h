#pragma once

#include "platform/filewrites.h"

#include <QSet>
#include <QString>

namespace platform {

// Writes as the real backend does, except to the host paths in `failing`: those writes fail with
// "<program path>: <reason>" and leave the file untouched.
class FailingFileWrites : public FileWrites {
public:
    bool writeAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText) override;

    QSet<QString> failing;
    QString reason = QStringLiteral("No space left on device");
    int failures = 0;
};

} // namespace platform
