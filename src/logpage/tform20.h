#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The export window: the name under which the open log page is saved as a spreadsheet.
class TForm20 : public TForm {
public:
    explicit TForm20(TComponent* owner);

    TLabel *Label1, *Label2, *Label3, *Label4;
    TEdit* Edit1;       // the name, "ОТЧЕТ" by default
    TButton* Button1;   // "Сохранить страницу  "
    TButton* Button2;   // "  Назад"

    void Button1Click();
    void Button1MouseMove();
    void Button2Click();

    static constexpr const char* kDefaultName = "ОТЧЕТ";
};

extern TForm20* Form20;
