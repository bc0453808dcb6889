#pragma once

#include <QString>

class TButton;
class TEdit;
class TForm;
class TLabel;

// The layout every export window shares: where the page goes, the name field, and the
// "Сохранить страницу  " and "  Назад" buttons.
struct ExportNameFields {
    TLabel *Label1, *Label2, *Label3, *Label4;
    TEdit* Edit1;
    TButton *Button1, *Button2;

    // `firstLine` says what is saved; `backHint` where "  Назад" returns to.
    static ExportNameFields Build(TForm* form, const QString& firstLine, const QString& defaultName,
                                  const QString& backHint);
};
