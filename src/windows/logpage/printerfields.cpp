/*
 * Builds the printer header of a print window: two captions, a read-only field for the current
 * printer and a list of printers. Build leaves both empty; the window fills them by calling
 * Refresh. A click on a list entry makes that printer current through SetCurrentPrinter, then
 * refreshes both.
 */
#include "windows/logpage/printerfields.h"

#include "windows/logpage/printjob.h"
#include "toolkit/formbuilder.h"
#include "toolkit/listbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

PrinterFields PrinterFields::Build(TForm* form)
{
    for (const auto& [top, caption] : {std::pair{8, QStringLiteral("Название текущего принтера")},
                                        std::pair{56, QStringLiteral("Список доступных принтеров")}}) {
        auto* label = new TLabel(form);
        label->SetParent(form);
        label->SetBounds(12, top, 300, 16);
        label->SetCaption(caption);
    }
    auto* edit = CreateControl<TEdit>(form, form, "Edit1");
    edit->SetBounds(12, 26, 400, 22);
    edit->SetReadOnly(true);
    auto* list = CreateControl<TListBox>(form, form, "ListBox1");
    list->SetBounds(12, 74, 400, 96);
    PrinterFields fields{edit, list};
    // The lambda captures the struct by value. It holds only two pointers, so the handler stays
    // usable after Build returns.
    list->OnClick = [fields](TComponent*) {
        const int index = fields.ListBox1->ItemIndex();
        // A click that selects nothing gives index -1 and is ignored.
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
    // indexOf gives -1 when current is missing, which clears the selection. CurrentPrinter picks
    // from the same choices, so it is normally found.
    ListBox1->SetItemIndex(int(choices.indexOf(current)));
    Edit1->SetText(current);
}
