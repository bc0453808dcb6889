#pragma once

#include "toolkit/gridcells.h"
#include "toolkit/gridchanges.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tcontrol.h"

#include <QStringList>
#include <vector>

class GridView;

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0, goFixedHorzLine = 1u << 1, goVertLine = 1u << 2,
    goHorzLine = 1u << 3, goRangeSelect = 1u << 4, goDrawFocusSelected = 1u << 5,
    goRowSizing = 1u << 6, goColSizing = 1u << 7, goEditing = 1u << 8, goTabs = 1u << 9,
    goRowSelect = 1u << 10, goAlwaysShowEditor = 1u << 11, goThumbTracking = 1u << 12,
};
using TGridOptions = unsigned;

enum TGridDrawFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent =
    std::function<void(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TComponent* Sender, int ACol, int ARow, bool& CanSelect)>;
using TSetEditEvent = std::function<void(TComponent* Sender, int ACol, int ARow, const QString& Value)>;

// A drawn grid of strings. The table (GridCells) keeps a page's text in one buffer; only the visible cells are
// painted, so scrolling and repainting cost the same for a page of ten rows or 100,000.
// Fixed rows and columns are ordinary cells that are not scrolled and cannot be selected.
class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TComponent* owner);
    ~TStringGrid() override;

    // ---- cells (column first, as the classic grid)
    QString Cells(int col, int row) const { return cells_.Cell(col, row); }
    // The text without a copy, for scans over many cells; valid until the grid next changes.
    QStringView CellView(int col, int row) const { return cells_.CellView(col, row); }
    void SetCell(int col, int row, QStringView text);
    QStringList Cols(int col) const { return cells_.Col(col); }
    void SetCols(int col, const QStringList& cells);
    QStringList Rows(int row) const { return cells_.Row(row); }
    void SetRows(int row, const QStringList& cells);   // one record
    // Row `from` with its height takes place `to`; the rows between close up behind it.
    void MoveRow(int from, int to);
    // The table at once: row-major, `colCount` cells a row; sets ColCount and RowCount.
    void SetTable(const std::vector<QString>& cells, int colCount);
    // The same from one text and a range of it per cell (see GridCells), as file readers have it.
    void SetTable(QString text, std::vector<GridCells::Range> cells, int colCount);

    // Grows on every change of a cell or of the table's shape, so callers can cache what
    // they derive from the cells; RowsChangedSince tells which rows a cache must redo.
    quint64 ContentVersion() const { return changes_.Version(); }
    std::optional<GridRowSpan> RowsChangedSince(quint64 version) const { return changes_.ChangedSince(version); }
    // Differs between any two grids of the process, for caches keyed on a grid.
    quint64 TableId() const { return changes_.Id(); }

    // ---- shape
    int RowCount() const { return cells_.RowCount(); }
    void SetRowCount(int rows);   // at least 1; fewer rows discard cells, more rows are ""
    int ColCount() const { return cells_.ColCount(); }
    void SetColCount(int cols);   // at least 1
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);  // kept below RowCount
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);  // kept below ColCount

    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);    // resets every column width
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);  // resets every row height
    int ColWidths(int col) const;
    void SetColWidth(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeight(int row, int height);
    int GridLineWidth() const { return gridLineWidth_; }

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on) { defaultDrawing_ = on; Invalidate(); }

    // ---- scrolling
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);   // clamped so that the grid stays filled
    int LeftCol() const { return leftCol_; }
    int VisibleRowCount() const;   // scrolled rows wholly visible from TopRow
    int VisibleColCount() const;

    // ---- current cell and selection
    int Row() const { return current_.Y; }
    int Col() const { return current_.X; }
    void SetRow(int row);   // fires OnSelectCell, which may refuse
    void SetCol(int col);
    TGridRect Selection() const;
    void SetSelection(const TGridRect& rect);   // no OnSelectCell; the current cell becomes its bottom-right

    // ---- geometry (client coordinates)
    void MouseToCell(int x, int y, int& col, int& row) const;   // -1 where no cell is
    TRect CellRect(int col, int row) const;   // empty when the cell is not visible

    // ---- editing
    bool EditorMode() const;
    void SetEditorMode(bool on);

    TCanvas* Canvas() { return &canvas_; }

    // The cells only: the scroll bars repaint themselves when their position or range changes.
    void Invalidate() override;
    void Repaint() override;

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TSetEditEvent OnSetEditText;
    TNotifyEvent OnTopLeftChanged;

protected:
    void ApplyFont() override;
    void ApplyColor() override;

private:
    friend class GridView;

    // axis helpers
    int FixedExtent(bool vertical) const;
    int Extent(bool vertical, int index) const;
    int Count(bool vertical) const { return vertical ? RowCount() : ColCount(); }
    int Fixed(bool vertical) const { return vertical ? fixedRows_ : fixedCols_; }
    int First(bool vertical) const { return vertical ? topRow_ : leftCol_; }
    int ClientExtent(bool vertical) const;
    int Position(bool vertical, int index) const;   // start of a visible cell, -1 otherwise
    int CellAt(bool vertical, int pos) const;
    int MaxFirst(bool vertical) const;
    int LineWidth(bool vertical) const;

    void Paint(QPainter& painter, const QRect& area);
    void DrawOneCell(int col, int row, const TRect& rect);
    bool CellShowing(int col, int row) const;

    void Changed();   // repaint, and resume painting after a failed paint
    void ShapeChanged();
    void TableReplaced();
    void UpdateScrollBars();
    void MoveTopLeft(int left, int top);
    void ScrollInView(int col, int row);
    // Makes (col,row) current after OnSelectCell agrees; the anchor follows unless extending.
    bool MoveCurrent(int col, int row, bool moveAnchor, bool show);
    void ClampCurrent();
    void KeyNavigate(int key, TShiftState shift);
    void TypeChar(QChar ch);

    void MousePress(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers mods, bool dbl);
    void MouseDrag(int x, int y);
    void MouseRelease();
    bool SizingAt(int x, int y, bool& vertical, int& index) const;

    void ShowEditor(const QString* replaceWith = nullptr);
    void CommitEditor();
    void CancelEditor();
    void PlaceEditor();

    GridView* view_;
    GridCells cells_;
    TCanvas canvas_;
    std::vector<int> colWidths_, rowHeights_;
    int fixedRows_ = 1, fixedCols_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24, gridLineWidth_ = 1;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    TColor fixedColor_ = clBtnFace;
    bool defaultDrawing_ = true;
    int topRow_ = 1, leftCol_ = 1;
    TPoint current_{1, 1}, anchor_{1, 1};
    bool selecting_ = false;
    bool sizing_ = false, sizingVertical_ = false;
    int sizingIndex_ = -1, sizingOrigin_ = 0, sizingStart_ = 0;
    bool paintSuspended_ = false;
    int editCol_ = -1, editRow_ = -1;
    bool committing_ = false;
    GridChangeLog changes_;
};
