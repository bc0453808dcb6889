// Writes the RDA lookup files "RDA/<prefix>.txt" (Windows-1251, CR LF) into the given folder.
//
//   trv_rdafiles <output folder>

#include "aids/rdaregions.h"
#include "platform/codepage.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: trv_rdafiles <output folder>\n");
        return 2;
    }
    // The files go into an RDA subfolder of the given folder.
    const QDir folder(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/RDA"));
    // mkpath(".") creates the RDA folder and any missing parent folders.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // One file is written for each prefix entry, named after the prefix.
    for (const RdaPrefixRegion& entry : RdaPrefixRegions()) {
        QFile file(folder.filePath(QString::fromLatin1(entry.prefix) + QStringLiteral(".txt")));
        // Every line ends with CR LF, the last one included, and the text is converted to
        // Windows-1251.
        const QByteArray bytes = platform::toCp1251(RdaFileLines(entry).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        // A short write counts as a failure. The tool stops at the first failure, and any files
        // already written are left in place.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
