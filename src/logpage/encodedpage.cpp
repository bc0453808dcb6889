/*
 * Keeps the page-layout encoding of a grid's rows with each record's byte offset, so Bytes can
 * return it after encoding only the changed rows again. Adopt takes freshly read file bytes as
 * that encoding when CanonicalRecordStarts shows they are in the layout's own form; otherwise
 * Clear makes the next use encode everything. Adopt on success, EncodeAll and Update end in
 * Remember, which records the table id, content version and column count that Bytes compares
 * against.
 */
#include "logpage/encodedpage.h"

#include "logpage/bytescan.h"
#include "logpage/pagelayout.h"
#include "platform/codepage.h"
#include "toolkit/tstringgrid.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char kCtrlZ = 26;

// Bytes that a page does not read back as themselves (none in the code page as it stands).
const std::array<bool, 256>& ForeignBytes()
{
    // Built once: all 256 bytes are decoded through code page 1251 and each is encoded back; a
    // byte is foreign when it does not come back as itself.
    static const std::array<bool, 256> foreign = [] {
        std::array<bool, 256> table{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = platform::fromCp1251(all);
        for (int b = 0; b < 256; ++b)
            table[size_t(b)] = platform::cp1251Byte(decoded[b]) != b;
        return table;
    }();
    return foreign;
}

bool HasForeignByte(const unsigned char* data, qsizetype size)
{
    const auto& foreign = ForeignBytes();
    // When no byte is foreign, the data is not scanned at all.
    if (std::none_of(foreign.begin(), foreign.end(), [](bool f) { return f; }))
        return false;
    return std::any_of(data, data + size, [&foreign](unsigned char b) { return foreign[b]; });
}

} // namespace

std::optional<std::vector<qsizetype>> CanonicalRecordStarts(QByteArrayView bytes, int colCount)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    // Rejected at once: a column count below 1, non-empty bytes that do not end in LF, any Ctrl-Z,
    // or a byte that does not read back as itself. Empty bytes pass and give no records.
    if (colCount <= 0 || (size > 0 && data[size - 1] != '\n')
        || (size > 0 && std::memchr(data, kCtrlZ, size_t(size))) || HasForeignByte(data, size))
        return std::nullopt;

    // Every LF has a CR before it and there are as many CRs as LFs: so no CR stands elsewhere.
    qsizetype crs = 0;
    ForEachByteOf('\r', data, size, [&crs](qsizetype) { ++crs; });
    std::vector<qsizetype> starts;
    bool canonical = true;
    qsizetype lfs = 0;
    int line = 0;   // line of the current record; colCount is the empty line that closes it
    qsizetype lineStart = 0;
    // Each record is colCount lines plus one empty closing line, each ending in CR LF. With
    // colCount 2, "a\r\nb\r\n\r\n" has LFs at 2, 5 and 7; the closing line is just "\r", length 1,
    // so there is one record, at 0. An LF at lineStart has no CR before it.
    ForEachByteOf('\n', data, size, [&](qsizetype end) {
        ++lfs;
        if (end == lineStart || data[end - 1] != '\r' || (line == colCount && end - lineStart != 1))
            canonical = false;
        if (line == 0)
            starts.push_back(lineStart);
        // After the closing line the count wraps to 0, so the next line starts a new record.
        line = line == colCount ? 0 : line + 1;
        lineStart = end + 1;
    });
    // A line count other than 0 at the end means the bytes stop inside a record.
    if (!canonical || line != 0 || crs != lfs)
        return std::nullopt;
    return starts;
}

const QByteArray& EncodedPage::Bytes(const TStringGrid& grid)
{
    // Another table or column count makes every row encode again; only a new content version makes
    // the incremental update run; otherwise the kept bytes stand.
    if (tableId_ != grid.TableId() || colCount_ != grid.ColCount())
        EncodeAll(grid);
    else if (version_ != grid.ContentVersion())
        Update(grid);
    return bytes_;
}

void EncodedPage::Adopt(const TStringGrid& grid, const QByteArray& bytes)
{
    std::optional<std::vector<qsizetype>> starts = CanonicalRecordStarts(bytes, grid.ColCount());
    if (!starts) {
        Clear();
        return;
    }
    bytes_ = bytes;
    starts_ = std::move(*starts);
    // The reader completes a page whose last record is not empty with an empty entry row.
    const int rows = grid.RowCount() - 1;
    if (int(starts_.size()) == rows - 1) {
        starts_.push_back(bytes_.size());
        bytes_.append(QByteArrayLiteral("\r\n").repeated(grid.ColCount() + 1));
    }
    // Any other mismatch in count means the bytes do not match this grid.
    if (int(starts_.size()) != rows) {
        Clear();
        return;
    }
    Remember(grid);
}

void EncodedPage::Clear()
{
    bytes_ = QByteArray();
    starts_ = {};
    tableId_ = 0;
    version_ = 0;
    colCount_ = 0;
}

void EncodedPage::EncodeAll(const TStringGrid& grid)
{
    starts_.clear();
    // Rows 1 to RowCount - 1 are encoded, with their record offsets going into starts_.
    bytes_ = EncodeGridRows(grid, 1, grid.RowCount() - 1, &starts_);
    Remember(grid);
}

void EncodedPage::Update(const TStringGrid& grid)
{
    const std::optional<GridRowSpan> changed = grid.RowsChangedSince(version_);
    // The grid cannot say what changed, so every row is encoded again.
    if (!changed) {
        EncodeAll(grid);
        return;
    }
    const int kept = int(starts_.size());   // records of rows 1 to kept
    const int rows = grid.RowCount() - 1;
    // Row 0, the header, is not stored.
    const int first = std::clamp(changed->first, 1, kept + 1);
    // An empty span, or one lying wholly in the header, changes no record; only Remember runs.
    if (!changed->Empty() && changed->last >= 1) {
        if (changed->ReachesEnd() || rows != kept) {
            // Rows from `first` on, the row count with them.
            const qsizetype cut = first <= kept ? starts_[size_t(first - 1)] : bytes_.size();
            bytes_.truncate(cut);
            starts_.resize(size_t(first - 1));
            std::vector<qsizetype> tail;
            bytes_.append(EncodeGridRows(grid, first, rows, &tail));
            for (qsizetype s : tail)
                starts_.push_back(cut + s);
        } else if (const int last = std::min(changed->last, rows); first <= last) {
            // Rows first to last, in place.
            const qsizetype from = starts_[size_t(first - 1)];
            // to is the start of the record after last, or the end of the bytes when last is the
            // final stored record.
            const qsizetype to = last < kept ? starts_[size_t(last)] : bytes_.size();
            std::vector<qsizetype> piece;
            const QByteArray encoded = EncodeGridRows(grid, first, last, &piece);
            bytes_.replace(from, to - from, encoded);
            for (int i = 0; i < int(piece.size()); ++i)
                starts_[size_t(first - 1 + i)] = from + piece[size_t(i)];
            // The records after last move by the change in length; a record that grows from 20 to
            // 23 bytes shifts every later offset by 3.
            const qsizetype shift = encoded.size() - (to - from);
            if (shift != 0)
                for (size_t i = size_t(last); i < starts_.size(); ++i)
                    starts_[i] += shift;
        }
    }
    // Remember runs even when nothing was encoded, so the next call compares against the current
    // version.
    Remember(grid);
}

void EncodedPage::Remember(const TStringGrid& grid)
{
    tableId_ = grid.TableId();
    version_ = grid.ContentVersion();
    colCount_ = grid.ColCount();
}
