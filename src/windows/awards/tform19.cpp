/*
 * The print window for the award page. PrinterFields::Build makes the printer edit and list, and
 * Edit1 and ListBox1 refer to those same controls. Printers() runs the deferred build first, so
 * its fields exist before Refresh is called. Each showing and the update button refresh the
 * printer fields. Changing the printer refreshes them afterwards. Printing hands the work to
 * Form17's print button and then closes this window.
 */
#include "windows/awards/tform19.h"

#include "windows/awards/tform17.h"
#include "windows/logpage/printjob.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm19> Form19;

TForm19::TForm19(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form19"));
    SetCaption(QStringLiteral("Печать страницы диплома"));
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(424, 250);
    BuildControlsOnShow([this] { BuildControls(); });

    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm19::BuildControls()
{
    // printers_ is filled only here; the two public fields below are set from it, not built
    // separately.
    printers_ = PrinterFields::Build(this);
    Edit1 = printers_.Edit1;
    ListBox1 = printers_.ListBox1;

    auto button = [this](const char* name, const QString& caption, int left, int top, int width,
                         void (TForm19::*handler)()) {
        auto* b = CreateControl<TButton>(this, this, name);
        b->SetBounds(left, top, width, 28);
        b->SetCaption(caption);
        b->OnClick = [this, handler](TComponent*) { (this->*handler)(); };
        return b;
    };
    Button1 = button("Button1", QStringLiteral("Обновить"), 12, 178, 196, &TForm19::Button1Click);
    Button2 = button("Button2", QStringLiteral("Сменить принтер"), 216, 178, 196, &TForm19::Button2Click);
    Button3 = button("Button3", QStringLiteral(" Распечатать содержание"), 12, 212, 400, &TForm19::Button3Click);
    Button3->SetHint(QStringLiteral("На печать выводится все содержимое страницы"));
}

const PrinterFields& TForm19::Printers()
{
    controlsOnShow_.Run();
    return printers_;
}

void TForm19::FormShow()
{
    Printers().Refresh();
}

void TForm19::Button1Click()
{
    Printers().Refresh();
}

void TForm19::Button2Click()
{
    // The printer is changed first, so the refresh shows the new choice.
    ChangePrinter();
    Printers().Refresh();
}

void TForm19::Button3Click()
{
    // Form17 prints its own grid; this window only closes after that call returns.
    Form17->Button1Click();
    Close();
}
