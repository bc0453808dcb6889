#pragma once

#include "windows/logpage/exportnameform.h"

// The export window: the name under which the open log page is saved as a spreadsheet.
class TForm20 : public TExportNameForm {
public:
    explicit TForm20(TComponent* owner);

    void Button1MouseMove();

    static constexpr const char* kDefaultName = "ОТЧЕТ";

protected:
    void SaveUnderName() override;
};

extern FormInstance<TForm20> Form20;
