#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The award page's export window: the name under which the page is saved as a spreadsheet.
class TForm22 : public TForm {
public:
    explicit TForm22(TComponent* owner);

    TLabel *Label1, *Label2, *Label3, *Label4;
    TEdit* Edit1;       // the name, "ДИПЛОМ ОТЧЕТ" by default
    TButton* Button1;   // "Сохранить страницу  "
    TButton* Button2;   // "  Назад"

    void Button1Click();
    void Button2Click();

    static constexpr const char* kDefaultName = "ДИПЛОМ ОТЧЕТ";
};

extern TForm22* Form22;
