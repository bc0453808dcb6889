/*
 * Adds the log page's own colours to the grid's cell drawing. LogCellStyleFromSettings turns the
 * settings store's colour lines into a LogCellStyle, and PaintLogCell draws over each cell with
 * it. Row numbers in column 0 get the today colour from the first row dated today onward, and a
 * cell equal to the filter text gets the filter colours. The first row dated today is found by
 * scanning the date column. The result is kept in the style's mutable cache, keyed on grid, table
 * id, content version and today text, so repainting an unchanged page does not scan again.
 */
#include "logpage/logcellpaint.h"

#include "app/settingsstore.h"

#include <algorithm>

namespace {

constexpr int kDateCol = 12;

TColor FromTriple(const std::array<int, 3>& c)
{
    return RGB(c[0], c[1], c[2]);
}

// The first row r >= from dated today, or -1.
int FirstRowDatedTodayFrom(const TStringGrid& grid, const QString& todayText, int from)
{
    // Starting at max(from, 1) always skips header row 0: from 0 and from 1 both scan from row 1.
    for (int r = std::max(from, 1); r < grid.RowCount(); ++r)
        if (grid.CellView(kDateCol, r) == todayText)
            return r;
    return -1;
}

int CachedFirstRow(const TStringGrid& grid, const LogCellStyle& style)
{
    LogCellStyle::TodayCache& cache = style.cache;
    // A different grid, table id or today text makes the cached row meaningless, so only a match
    // on all three can reuse or update it.
    if (cache.grid == &grid && cache.tableId == grid.TableId() && cache.today == style.todayText) {
        if (cache.version == grid.ContentVersion())
            return cache.firstRow;
        // Rows before the first changed one are as they were: none of them before the row found
        // is dated today, so the answer stands when the change lies after it, and otherwise
        // the scan goes on from the change.
        if (const std::optional<GridRowSpan> changed = grid.RowsChangedSince(cache.version)) {
            cache.version = grid.ContentVersion();
            // A firstRow below 1 means no row was dated today, so the change may add one at any
            // row from the change onward. With firstRow 40, a change from row 50 keeps 40, while a
            // change from row 10 scans again from 10.
            if (cache.firstRow < 1 || changed->first <= cache.firstRow)
                cache.firstRow = FirstRowDatedTodayFrom(grid, style.todayText, changed->first);
            return cache.firstRow;
        }
    }
    // Reached on any key mismatch, or when the grid gives no changed-row span for the cached
    // version; the whole date column is scanned again.
    cache.grid = &grid;
    cache.tableId = grid.TableId();
    cache.version = grid.ContentVersion();
    cache.today = style.todayText;
    cache.firstRow = FirstRowDatedToday(grid, style.todayText);
    return cache.firstRow;
}

} // namespace

LogCellStyle LogCellStyleFromSettings(const SettingsStore& settings, const QString& filterText,
                                      const QString& todayText)
{
    LogCellStyle style;
    style.filterText = filterText;
    style.todayText = todayText;
    // These defaults are the same triples as the struct's own defaults, so a missing setting gives
    // the same colour either way.
    style.todayColor = FromTriple(settings.rgb(SettingsLine::TodayRowColor, {166, 202, 240}));
    style.filterTextColor = FromTriple(settings.rgb(SettingsLine::FilterTextColor, {255, 255, 255}));
    style.filterBackColor = FromTriple(settings.rgb(SettingsLine::FilterBackColor, {128, 0, 0}));
    return style;
}

int FirstRowDatedToday(const TStringGrid& grid, const QString& todayText)
{
    return FirstRowDatedTodayFrom(grid, todayText, 1);
}

void PaintLogCell(const TStringGrid& grid, TCanvas& canvas, int col, int row, const TRect& rect,
                  TGridDrawState state, const LogCellStyle& style)
{
    Q_UNUSED(state);
    const QStringView text = grid.CellView(col, row);
    if (col == 0 && row >= 1) {
        const int first = CachedFirstRow(grid, style);
        // first is -1 when no row is dated today, and then no row number is coloured.
        if (first >= 1 && row >= first) {
            canvas.Brush()->SetColor(style.todayColor);
            // Draws the cell's text again, on the brush set to the today colour.
            canvas.TextRect(rect, rect.Left, rect.Top, text);
        }
    }
    // This runs after the today colouring, so a filter match in column 0 is drawn over it. The
    // check is made for every column and row, row 0 included.
    if (!style.filterText.isEmpty() && text == style.filterText) {
        canvas.Brush()->SetColor(style.filterBackColor);
        canvas.Font()->SetColor(style.filterTextColor);
        canvas.TextRect(rect, rect.Left, rect.Top, text);
    }
}
