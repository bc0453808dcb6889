/*
 * The export-name window, built on TExportNameForm with this page's prompt, default name and
 * return-button texts. Saving under the name runs the log page's export procedure, which reads
 * this window's Edit1 and closes the window once the export succeeds. The save button's hint shows
 * the target folder joined with the current name.
 */
#include "windows/logpage/tform20.h"

#include "windows/logpage/tform5.h"
#include "toolkit/formbuilder.h"

FormInstance<TForm20> Form20;

TForm20::TForm20(TComponent* owner)
    : TExportNameForm(owner, QStringLiteral("Открытая страница журнала будет сохранена"), QString::fromUtf8(kDefaultName),
                      QStringLiteral("Вернуться  к основному окну программы TRV без изменений"))
{
    SetName(QStringLiteral("Form20"));
    SetCaption(QStringLiteral("Экспорт страницы журнала"));
    SetPosition(poMainFormCenter);
    // Button1 exists only once the deferred build has run, so its handler is added to that build.
    controlsOnShow_.Add([this] {
        Button1->OnMouseMove = [this](TComponent*, TShiftState, int, int) { Button1MouseMove(); };
    });
}

void TForm20::SaveUnderName()
{
    Form5->Button2Click();
}

void TForm20::Button1MouseMove()
{
    // The hint is rebuilt on each mouse move, so it always shows the name as it is typed at that
    // moment.
    Button1->SetHint(QStringLiteral("Сохранение страницы по указанному пути C:\\TRV\\") + Edit1->Text());
}
