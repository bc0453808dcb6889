#pragma once

#include "logpage/logcellpaint.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"
#include "toolkit/tstringgrid.h"

#include <QStringList>

// The log page window: the open page's grid of log records, its today and filter painting, the
// hints over the grid and the selected contact.
class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* owner);

    BuiltOnUse<TStringGrid> StringGrid1{controlsOnShow_};
    BuiltOnUse<TLabel> Label1{controlsOnShow_};   // hidden: today's date as the date column writes it
    // Hidden procedures of other windows: print, export, import, column layout, auto-fill,
    // delete, renumber, insert below, insert above. Their handlers are set by those windows.
    BuiltOnUse<TButton> Button1{controlsOnShow_}, Button2{controlsOnShow_}, Button3{controlsOnShow_},
        Button4{controlsOnShow_}, Button5{controlsOnShow_}, Button6{controlsOnShow_}, Button7{controlsOnShow_},
        Button8{controlsOnShow_}, Button9{controlsOnShow_};

    void FormShow();
    void FormCloseQuery(bool& canClose);
    // The title bar's close of an open page goes through the close-page command, which offers
    // to save, so a page is never thrown away unasked.
    void CloseByOperator() override;
    void StringGrid1DrawCell(int col, int row, const TRect& rect, TGridDrawState state);
    void StringGrid1MouseMove(int x, int y);
    void StringGrid1SelectCell(int col, int row, bool& canSelect);

    // The hidden procedures that menus, buttons and other windows call.
    void Button1Click();   // print the whole page under the main window's caption
    void Button2Click();   // export under the export window's name
    void Button3Click();   // import a spreadsheet as a page
    void Button4Click();   // column layout of an imported sheet
    void Button5Click();   // fill the entry fields from the last contact of the same callsign
    void Button6Click();   // delete the selected row
    void Button7Click();   // renumber
    void Button8Click();   // insert an empty row below the selected one
    void Button9Click();   // insert an empty row above the selected one

    // Header row of a log page.
    static QStringList LogHeaders();
    // Every row from 1 on emptied and the grid left with the header row and the entry row.
    void EmptyPage();
    // The grid's font size for the screen class: 7 at 120 pixels per inch, else 9.
    void ApplyGridFontSize();

    static constexpr const char* kHintAward =
        "Если Вы работаете на дипломы, то выбрав левой кнопкой мыши нужный Вам позывной можете внести данные в диплом.";
    static constexpr const char* kHintEdit =
        "Для редактирования таблицы вручную жмите РЕДАКТИРОВАТЬ - (Подтвердить внесенные изменения - ENTER.)";
    static constexpr const char* kHintRemarks =
        "Здесь Вы можете занести дополнительные данные в выбиранную ячейку, жмите РЕДАКТИРОВАТЬ - (Подтвердить внесенные изменения - ENTER.)";

private:
    void BuildControls();
    void PlaceWindow();
    void ShowCompanionWindows();
    // An empty row at the selected row + `below`; a beep when no row is selected.
    void InsertAtSelectedRow(int below);

    LogCellStyle paintStyle_;   // keeps the today scan cached between cells
    quint64 paintStyleRevision_ = 0;   // of the settings it was taken from
    int mouseCol_ = 0;
    int mouseRow_ = 0;
};

extern FormInstance<TForm5> Form5;
