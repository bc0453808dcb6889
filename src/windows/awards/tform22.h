#pragma once

#include "windows/logpage/exportnameform.h"

// The award page's export window: the name under which the page is saved as a spreadsheet.
class TForm22 : public TExportNameForm {
public:
    explicit TForm22(TComponent* owner);


    static constexpr const char* kDefaultName = "ДИПЛОМ ОТЧЕТ";

protected:
    void SaveUnderName() override;
};

extern FormInstance<TForm22> Form22;
