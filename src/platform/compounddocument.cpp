/*
 * Reads one named stream out of a sector-based compound file held wholly in memory.
 * compoundDocumentStream builds a Container on the bytes, and open parses the header, gathers the
 * allocation table from the header's slots and any chained extension sectors, and reads the
 * directory. stream then walks the root's entry tree and hands a match to read. read follows
 * either the regular sector chain or, for small streams, the mini stream loaded on first need.
 * Offsets and chains are checked against the file size, and each walk marks visited sectors so
 * loops end.
 */
#include "platform/compounddocument.h"

#include <QString>
#include <QtEndian>

#include <vector>

namespace platform {

namespace {

constexpr quint32 kFirstSpecialSector = 0xFFFFFFFA;   // values from here on mark free, end and table sectors
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNoEntry = 0xFFFFFFFF;
constexpr qsizetype kHeaderSize = 512;
constexpr qsizetype kEntrySize = 128;
// Slots for table sector numbers in the header itself, from offset 76 on; any further numbers come
// from the extension chain.
constexpr int kHeaderFatSectors = 109;
constexpr quint8 kStreamEntry = 2;

const QByteArrayView kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// A little-endian read without bounds checks; callers keep at + 2 (at + 4 for dword) within the
// view.
quint16 word(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 dword(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

class Container {
public:
    explicit Container(QByteArrayView file) : file_(file) {}

    bool open()
    {
        if (file_.size() < kHeaderSize || !isCompoundDocument(file_))
            return false;
        const int shift = word(file_, 30);
        const int miniShift = word(file_, 32);
        // Only 512-byte (shift 9) or 4096-byte (shift 12) sectors with 64-byte mini sectors are
        // accepted.
        if ((shift != 9 && shift != 12) || miniShift != 6)
            return false;
        sectorSize_ = qsizetype(1) << shift;
        miniSectorSize_ = qsizetype(1) << miniShift;
        miniCutoff_ = dword(file_, 56);
        // Every sector of the table must lie in the file, which bounds what the header may claim.
        const qsizetype sectorsInFile = (file_.size() - kHeaderSize + sectorSize_ - 1) / sectorSize_;
        // The sector count rounds up: 1500 bytes after the header, in 512-byte sectors, gives
        // (1500 + 511) / 512 = 3, so at most 3 table sectors may be claimed.
        const quint32 fatSectors = dword(file_, 44);
        if (fatSectors > quint64(sectorsInFile))
            return false;
        std::vector<quint32> fatSectorList;
        for (int i = 0; i < kHeaderFatSectors && fatSectorList.size() < fatSectors; ++i)
            fatSectorList.push_back(dword(file_, 76 + 4 * i));
        // Each extension sector holds table sector numbers in all but its last dword, which links
        // to the next one: 512 / 4 - 1 = 127 numbers per 512-byte sector.
        const qsizetype perDifatSector = sectorSize_ / 4 - 1;
        quint32 difat = dword(file_, 68);
        for (qsizetype hops = 0; fatSectorList.size() < fatSectors; ++hops) {
            const qsizetype at = sectorOffset(difat);
            // An end marker or a sector past the file while numbers are still missing fails; more
            // hops than the file has sectors can only be a loop.
            if (at < 0 || hops > sectorsInFile)
                return false;
            for (qsizetype i = 0; i < perDifatSector && fatSectorList.size() < fatSectors; ++i)
                fatSectorList.push_back(dword(file_, at + 4 * i));
            difat = dword(file_, at + 4 * perDifatSector);
        }
        fat_.reserve(fatSectorList.size() * size_t(sectorSize_ / 4));
        // The table is its sectors laid end to end, so fat_[n] is the sector that follows sector
        // n.
        for (quint32 sector : fatSectorList) {
            const qsizetype at = sectorOffset(sector);
            if (at < 0)
                return false;
            for (qsizetype i = 0; i < sectorSize_ / 4; ++i)
                fat_.push_back(dword(file_, at + 4 * i));
        }
        const auto directory = chain(dword(file_, 48), -1);
        if (!directory)
            return false;
        directory_ = *directory;
        // The root entry must be present, since stream and miniChain read entry 0.
        return directory_.size() >= kEntrySize;
    }

    std::optional<QByteArray> stream(QStringView name)
    {
        const qsizetype entries = directory_.size() / kEntrySize;
        // The root's children form a tree through their left and right links; a damaged link
        // that loops is walked once.
        std::vector<bool> seen(size_t(entries), false);
        // Entry 0 is the root; its child link at offset 76 starts the walk, and each visited entry
        // pushes its left (68) and right (72) links.
        std::vector<quint32> pending{dword(directory_, 76)};
        while (!pending.empty()) {
            const quint32 index = pending.back();
            pending.pop_back();
            if (index == kNoEntry)
                continue;
            // An index out of range or met a second time ends the search with nothing.
            if (index >= quint64(entries) || seen[index])
                return std::nullopt;
            seen[index] = true;
            const QByteArrayView entry = QByteArrayView(directory_).sliced(qsizetype(index) * kEntrySize, kEntrySize);
            pending.push_back(dword(entry, 68));
            pending.push_back(dword(entry, 72));
            const int nameBytes = word(entry, 64);
            if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2 != 0 || quint8(entry[66]) != kStreamEntry)
                continue;
            // The byte count includes a terminating null: a name of 8 units is stored in 18 bytes,
            // giving 18 / 2 - 1 = 8.
            const QString entryName = QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.data()), nameBytes / 2 - 1);
            if (entryName.compare(name, Qt::CaseInsensitive) == 0)
                return read(dword(entry, 116), dword(entry, 120));
        }
        return std::nullopt;
    }

private:
    // The file offset of a sector, or -1 when it lies outside the file.
    qsizetype sectorOffset(quint32 sector) const
    {
        // Sector n starts right after the header: sector 3 with 512-byte sectors is at 512 + 3 *
        // 512 = 2048.
        const qint64 at = kHeaderSize + qint64(sector) * sectorSize_;
        return sector < kFirstSpecialSector && at + sectorSize_ <= file_.size() ? qsizetype(at) : -1;
    }

    // The sectors of a chain, cut to `size` (or whole with -1); nothing for a chain that leaves
    // the file or the table, comes back to a sector, or ends short of `size`. Each sector is
    // taken once at most, so the chain is never larger than the file.
    std::optional<QByteArray> chain(quint32 sector, qint64 size) const
    {
        QByteArray out;
        std::vector<bool> taken(fat_.size(), false);
        // The walk stops once `size` bytes are gathered, so a longer chain is not read further.
        while (sector != kEndOfChain && (size < 0 || out.size() < size)) {
            const qsizetype at = sectorOffset(sector);
            if (at < 0 || sector >= fat_.size() || taken[sector])
                return std::nullopt;
            taken[sector] = true;
            out.append(file_.sliced(at, sectorSize_));
            sector = fat_[sector];
        }
        if (size >= 0) {
            if (out.size() < size)
                return std::nullopt;
            // Whole sectors were appended, so the tail is trimmed: 1000 bytes in 512-byte sectors
            // reads 1024 and keeps 1000.
            out.truncate(size);
        }
        return out;
    }

    std::optional<QByteArray> read(quint32 start, quint32 size)
    {
        // A claimed size larger than the file is refused before any memory is used.
        if (size > quint64(file_.size()))
            return std::nullopt;
        // Sizes at or above the cut-off (4096 unless the header says otherwise) use regular
        // sectors; smaller ones use mini sectors.
        if (size >= miniCutoff_)
            return chain(start, size);
        return miniChain(start, size);
    }

    // Streams below the cut-off live in small sectors inside the root entry's own stream.
    std::optional<QByteArray> miniChain(quint32 sector, quint32 size)
    {
        // Loaded on the first small read and kept; if either chain fails nothing is cached, so a
        // later call tries again.
        if (!miniStream_) {
            const QByteArrayView root = QByteArrayView(directory_).first(kEntrySize);
            const quint32 rootSize = dword(root, 120);
            const auto container = rootSize <= quint64(file_.size()) ? chain(dword(root, 116), rootSize) : std::nullopt;
            const auto table = chain(dword(file_, 60), -1);
            if (!container || !table)
                return std::nullopt;
            miniStream_ = *container;
            for (qsizetype at = 0; at + 4 <= table->size(); at += 4)
                miniFat_.push_back(dword(*table, at));
        }
        QByteArray out;
        std::vector<bool> taken(miniFat_.size(), false);
        while (sector != kEndOfChain && out.size() < qsizetype(size)) {
            // Mini sector n starts at n * 64 in the mini stream, so sector 5 covers bytes 320 to
            // 383.
            const qint64 at = qint64(sector) * miniSectorSize_;
            if (sector >= miniFat_.size() || taken[sector] || at + miniSectorSize_ > miniStream_->size())
                return std::nullopt;
            taken[sector] = true;
            out.append(miniStream_->sliced(qsizetype(at), miniSectorSize_));
            sector = miniFat_[sector];
        }
        if (out.size() < qsizetype(size))
            return std::nullopt;
        out.truncate(size);
        return out;
    }

    // A view only: the bytes given to the constructor must outlive the container.
    QByteArrayView file_;
    qsizetype sectorSize_ = 512;
    qsizetype miniSectorSize_ = 64;
    quint32 miniCutoff_ = 4096;
    std::vector<quint32> fat_;
    QByteArray directory_;
    std::optional<QByteArray> miniStream_;
    std::vector<quint32> miniFat_;
};

} // namespace

bool isCompoundDocument(QByteArrayView bytes)
{
    return bytes.startsWith(kSignature);
}

std::optional<QByteArray> compoundDocumentStream(QByteArrayView file, QStringView name)
{
    Container container(file);
    if (!container.open())
        return std::nullopt;
    return container.stream(name);
}

} // namespace platform
