/*
 * Shows a month calendar that fills the dialog and is built at the first showing. Each activation
 * moves it to the platform clock's current date.
 */
#include "windows/aids/tform23.h"

#include "platform/clock.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm23> Form23;

TForm23::TForm23(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form23"));
    SetCaption(QStringLiteral("Календарь"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(300, 220);
    BuildControlsOnShow([this] { BuildControls(); });
    OnActivate = [this](TComponent*) { FormActivate(); };
}

void TForm23::BuildControls()
{
    MonthCalendar1 = CreateControl<TMonthCalendar>(this, this, "MonthCalendar1");
    MonthCalendar1->SetAlign(alClient);
    MonthCalendar1->SetTitleColor(clMaroon);
}

void TForm23::FormActivate()
{
    // This runs on every activation, not only the first, so reactivating the window brings the
    // calendar back to today.
    MonthCalendar1->SetDate(platform::clock().now().date());
}
