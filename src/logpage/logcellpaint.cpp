#include "logpage/logcellpaint.h"

#include "app/settingsstore.h"

namespace {

constexpr int kDateCol = 12;

TColor FromTriple(const std::array<int, 3>& c)
{
    return RGB(c[0], c[1], c[2]);
}

int CachedFirstRow(const TStringGrid& grid, const LogCellStyle& style)
{
    LogCellStyle::TodayCache& cache = style.cache;
    if (cache.grid != &grid || cache.version != grid.ContentVersion() || cache.today != style.todayText) {
        cache.grid = &grid;
        cache.version = grid.ContentVersion();
        cache.today = style.todayText;
        cache.firstRow = FirstRowDatedToday(grid, style.todayText);
    }
    return cache.firstRow;
}

} // namespace

LogCellStyle LogCellStyleFromSettings(const SettingsStore& settings, const QString& filterText,
                                      const QString& todayText)
{
    LogCellStyle style;
    style.filterText = filterText;
    style.todayText = todayText;
    style.todayColor = FromTriple(settings.rgb(30, {166, 202, 240}));
    style.filterTextColor = FromTriple(settings.rgb(7, {255, 255, 255}));
    style.filterBackColor = FromTriple(settings.rgb(10, {128, 0, 0}));
    return style;
}

int FirstRowDatedToday(const TStringGrid& grid, const QString& todayText)
{
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.CellView(kDateCol, r) == todayText)
            return r;
    return -1;
}

void PaintLogCell(const TStringGrid& grid, TCanvas& canvas, int col, int row, const TRect& rect,
                  TGridDrawState state, const LogCellStyle& style)
{
    Q_UNUSED(state);
    const QStringView text = grid.CellView(col, row);
    if (col == 0 && row >= 1) {
        const int first = CachedFirstRow(grid, style);
        if (first >= 1 && row >= first) {
            canvas.Brush()->SetColor(style.todayColor);
            canvas.TextRect(rect, rect.Left, rect.Top, text);
        }
    }
    if (!style.filterText.isEmpty() && text == style.filterText) {
        canvas.Brush()->SetColor(style.filterBackColor);
        canvas.Font()->SetColor(style.filterTextColor);
        canvas.TextRect(rect, rect.Left, rect.Top, text);
    }
}
