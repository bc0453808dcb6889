#include "support/testfiles.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

QByteArray ReadBytes(const QString& path)
{
    QFile f(platform::hostPath(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    const QString host = platform::hostPath(path);
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << host.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << host.toStdString();
}
