#include "logpage/gridprint.h"

#include "platform/printing.h"
#include "toolkit/sysutils.h"
#include "toolkit/tstringgrid.h"

#include <QRect>

#include <algorithm>
#include <vector>

namespace {

const QString kPrintFace = QStringLiteral("Times New Roman");
// The first row of every sheet has its top here, under the title.
constexpr int kPrintFirstRowTop = 300;

void StartSheet(platform::PrintSurface& surface, const QString& title, const GridPrintStyle& style)
{
    surface.setFont(kPrintFace, style.titleSize, true, true);
    surface.textOut(style.titleLeft, 70, title);
    surface.setFont(kPrintFace, 7, true, false);
}

// Five times the on-screen widths. A grid wider than the paper (the enlarged page) is narrowed
// to the printable width, so that no column runs off the sheet.
std::vector<int> ColumnEdges(const TStringGrid& grid, int pageWidth)
{
    std::vector<int> edges{0};
    for (int c = 0; c < grid.ColCount(); ++c)
        edges.push_back(edges.back() + 5 * grid.ColWidths(c));
    const int lastUnit = pageWidth - 1;   // where the last box's right line still lands on paper
    const int total = edges.back();
    if (lastUnit > 0 && total > lastUnit)
        for (int& edge : edges)
            edge = MulDiv(edge, lastUnit, total);
    return edges;
}

} // namespace

bool PrintGridRows(platform::PrintSurface& surface, const TStringGrid& grid, const QString& title, int firstRow,
                   const GridPrintStyle& style, QString* errorText)
{
    const bool ownJob = !surface.printing();
    if (ownJob && !surface.beginJob(title, errorText))
        return false;

    const std::vector<int> edges = ColumnEdges(grid, surface.pageWidth());
    StartSheet(surface, title, style);
    int k = 0;
    for (int r = std::max(firstRow, 0); r <= grid.RowCount(); ++r, ++k) {
        // A sheet too short for even one row still takes one, so the job always ends.
        if (k > 0 && surface.pageHeight() <= kPrintFirstRowTop + style.rowPitch * (k + 1)) {
            surface.newPage();
            StartSheet(surface, title, style);
            k = 0;
        }
        const int top = kPrintFirstRowTop + style.rowPitch * k;
        const int bottom = top + style.rowPitch;
        for (int c = 0; c < grid.ColCount(); ++c) {
            const int left = edges[c];
            const int right = edges[c + 1];
            const QString text = r < grid.RowCount() ? grid.Cells(c, r) : QString();
            surface.textRect(QRect(QPoint(left, top), QPoint(right - style.clipInset - 1, bottom - 1)), left + 20,
                             top + 20, text);
            if (style.cellBoxes) {
                surface.line(left, top, left, bottom);
                surface.line(left, bottom, right, bottom);
                surface.line(right, bottom, right, top);
                surface.line(right, top, left, top);
            }
        }
    }
    return !ownJob || surface.endJob(errorText);
}
