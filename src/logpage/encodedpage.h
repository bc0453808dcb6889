#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

class TStringGrid;

// A grid's rows 1 to the last in the page text layout, kept from one use to the next: after a
// change only the rows the grid reports changed are encoded again; when the grid cannot tell,
// or it is another grid or another column count, every row is.
class EncodedPage {
public:
    // The same bytes as encoding the grid's rows 1 to RowCount - 1 afresh.
    const QByteArray& Bytes(const TStringGrid& grid);

    // `bytes` were just read into the grid, which has not changed since: they become its
    // encoding when they are exactly what encoding the grid would give (a file that was not
    // written in the layout's own form is encoded afresh at the next use).
    void Adopt(const TStringGrid& grid, const QByteArray& bytes);

    // Frees the bytes; the next use encodes every row.
    void Clear();

private:
    void EncodeAll(const TStringGrid& grid);
    void Update(const TStringGrid& grid);
    void Remember(const TStringGrid& grid);

    QByteArray bytes_;
    std::vector<qsizetype> starts_;   // the offset of row r's record at r - 1
    quint64 tableId_ = 0;
    quint64 version_ = 0;
    int colCount_ = 0;
};

// The offset of every record of `bytes` when they are exactly what the page text layout writes
// for the records they read back as, `colCount` cells a record; none otherwise (a lone LF or CR,
// a Ctrl-Z, a text between records, a cut-short record, a byte that does not read back as itself).
std::optional<std::vector<qsizetype>> CanonicalRecordStarts(QByteArrayView bytes, int colCount);
