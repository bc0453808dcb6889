/*
 * Builds the printer controls on a form: a read-only edit showing the current printer and a list
 * box of the available printers. Clicking an item makes that printer current. Refresh then reloads
 * both controls from PrinterChoices and CurrentPrinter.
 */
#include "logpage/printerfields.h"

#include "logpage/printjob.h"
#include "toolkit/formbuilder.h"
#include "toolkit/listbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

PrinterFields PrinterFields::Build(TForm* form)
{
    auto* label1 = new TLabel(form);
    label1->SetParent(form);
    label1->SetBounds(12, 8, 300, 16);
    label1->SetCaption(QStringLiteral("Название текущего принтера"));
    auto* edit = CreateControl<TEdit>(form, form, "Edit1");
    edit->SetBounds(12, 26, 400, 22);
    edit->SetReadOnly(true);
    auto* label2 = new TLabel(form);
    label2->SetParent(form);
    label2->SetBounds(12, 56, 300, 16);
    label2->SetCaption(QStringLiteral("Список доступных принтеров"));
    auto* list = CreateControl<TListBox>(form, form, "ListBox1");
    list->SetBounds(12, 74, 400, 96);
    PrinterFields fields{edit, list};
    // The lambda holds its own copy of the two control pointers, so it keeps working after Build
    // returns.
    list->OnClick = [fields](TComponent*) {
        const int index = fields.ListBox1->ItemIndex();
        // ItemIndex is negative when the click selected no item, and then the printer is left as
        // it is.
        if (index < 0)
            return;
        SetCurrentPrinter(fields.ListBox1->Items().at(index));
        fields.Refresh();
    };
    return fields;
}

void PrinterFields::Refresh() const
{
    const QStringList choices = PrinterChoices();
    const QString current = CurrentPrinter();
    ListBox1->SetItems(choices);
    // indexOf gives -1 when the current printer is not among the choices.
    ListBox1->SetItemIndex(int(choices.indexOf(current)));
    Edit1->SetText(current);
}
