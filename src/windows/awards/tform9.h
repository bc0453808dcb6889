#pragma once

#include "components/autopnl.h"
#include "toolkit/buttons.h"
#include "toolkit/extctrls.h"
#include "toolkit/filedialogs.h"
#include "toolkit/menus.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

class TStringGrid;

// The awards window: the one open award page (shown by TForm17 below it), its points and the
// commands on it.
class TForm9 : public TForm {
public:
    explicit TForm9(TComponent* owner);

    TAutoPanel* AutoPanel1;
    TPanel* Panel1;
    BuiltOnUse<TLabel> Label11{controlsOnShow_};
    TLabel *Label1, *Label2, *Label3, *Label4;
    TEdit* Edit3;   // page path, read only
    TEdit* Edit4;   // award name
    TEdit* Edit2;   // points needed
    TEdit* Edit1;   // points gained, read only
    TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5,
        *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9;
    TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
    BuiltOnUse<TPopupMenu> PopupMenu1{controlsOnShow_};
    BuiltOnUse<TMenuItem> N1{controlsOnShow_}, N2{controlsOnShow_}, N4{controlsOnShow_}, N5{controlsOnShow_},
        N6{controlsOnShow_}, N7{controlsOnShow_}, Excel1{controlsOnShow_}, Excel2{controlsOnShow_},
        N8{controlsOnShow_}, N3{controlsOnShow_};
    BuiltOnUse<TTimer> Timer4{controlsOnShow_};
    BuiltOnUse<TOpenDialog> OpenDialog1{controlsOnShow_};
    BuiltOnUse<TSaveDialog> SaveDialog1{controlsOnShow_};

    // Window handlers.
    void FormShow();
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void Timer4Timer();
    void Edit2KeyPress(QChar& key);
    void Edit2Exit();
    void BitBtn1MouseMove();
    void Edit3MouseMove();
    void Edit4MouseMove();
    void Panel1MouseMove();

    // Page commands.
    void SpeedButton3Click();   // new page
    void SpeedButton6Click();   // open
    void SpeedButton7Click();   // save through the dialog
    void SpeedButton9Click();   // ОК
    void BitBtn3Click();        // Выход
    void BitBtn4Click();        // Закрыть
    void SpeedButton2Click();   // delete the last record
    void SpeedButton4Click();   // to the top
    void SpeedButton5Click();   // to the last record
    void N8Click();             // rename the award
    void N3Click();             // magnifier
    void SpeedButton8Click();   // print the page, or the refusal without a record
    void BitBtn2Click();        // the award memo
    void Excel2Click();         // export the page, or the refusal without a record

    // Points.
    void SpeedButton1Click();   // the points sum into Edit1
    void BitBtn1Click();        // add the selected contact

    // True when points are needed and reached; a field that is not a whole number raises
    // EConvertError.
    bool AwardFulfilled() const;
    // Shows the fulfilled notice when the award is fulfilled.
    void CheckFulfilment();

    // The area the pointer is kept in while it is over the upper panel.
    static QRect PointerArea();

private:
    void BuildLateParts();
    TStringGrid& Page() const;
    void EnablePageControls(bool enabled);
    void ShowPageCaption();
    // Refuses New and Open while a page is open: the close button blinks during the warning.
    void RefuseSecondPage();
    // Empties the page and the fields and closes the page window; nothing is saved.
    void DropPage();
    bool WritePage(const QString& programPath);
};

extern FormInstance<TForm9> Form9;
