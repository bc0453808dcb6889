/*
 * Creates the log page window. Its grid fills the window and has one fixed header row, filled from
 * LogHeaders, above a single empty record row.
 */
#include "logpage/tform5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form5"));
    SetCaption(QStringLiteral(" Страница журнала"));
    SetBounds(0, 120, 1000, 500);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->SetName(QStringLiteral("StringGrid1"));
    StringGrid1->SetParent(this);
    StringGrid1->SetAlign(alClient);
    // The fourteen columns match the fourteen headers of LogHeaders, so changing one needs the
    // other.
    StringGrid1->SetColCount(14);
    // The header row plus one record row. The print window's range of records 1 to RowCount - 2 is
    // then 1 to 0, which is empty.
    StringGrid1->SetRowCount(2);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetFixedCols(0);
    const QStringList headers = LogHeaders();
    for (int c = 0; c < headers.size(); ++c)
        StringGrid1->SetCell(c, 0, headers[c]);
}

// The order of this list is the grid's column order.
QStringList TForm5::LogHeaders()
{
    return {QStringLiteral("№ п/п"), QStringLiteral("Band"), QStringLiteral("Mode"), QStringLiteral("Позывной"),
            QStringLiteral("RST мне"), QStringLiteral("RST ему"), QStringLiteral("Имя оператора"),
            QStringLiteral("QTH оператора"), QStringLiteral("QTH локатор"), QStringLiteral("RDA район "),
            QStringLiteral("Время ПК"), QStringLiteral("Время GMT"), QStringLiteral("Дата"), QStringLiteral("Примечания")};
}
