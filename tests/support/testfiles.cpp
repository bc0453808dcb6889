/*
 * Reads and writes whole files after mapping each path through platform::hostPath, so a "C:\..."
 * path and a host path both reach the test's drive root. ValidatedDesktopEntry runs the external
 * desktop-file-validate tool and returns its combined output.
 */
#include "support/testfiles.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

QByteArray ReadBytes(const QString& path)
{
    QFile f(platform::hostPath(path));
    // A file that cannot be opened gives an empty array, the same result as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    const QString host = platform::hostPath(path);
    // QFile does not create directories, so the parent folders are made first.
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    // ASSERT_ in a void helper marks the test failed and returns from this helper only; the caller
    // goes on running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << host.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << host.toStdString();
}

QString ValidatedDesktopEntry(const QString& entryFile)
{
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {entryFile});
    // waitForFinished uses Qt's default wait and also returns false when the program cannot be
    // started.
    if (!validator.waitForFinished())
        return QStringLiteral("desktop-file-validate did not run: ") + validator.errorString();
    const QString said = QString::fromUtf8(validator.readAll());
    // A nonzero exit adds the code, so a validator that fails without printing anything still
    // gives a non-empty result.
    return validator.exitCode() == 0 ? said : said + QStringLiteral("(exit code %1)").arg(validator.exitCode());
}
