/*
 * The award page's export-name window: the base form supplies the prompt, the default name and the
 * back hint, and saving hands off to Form17's export, which reads the name from Edit1.
 */
#include "windows/awards/tform22.h"

#include "windows/awards/tform17.h"

FormInstance<TForm22> Form22;

TForm22::TForm22(TComponent* owner)
    : TExportNameForm(owner, QStringLiteral("Открытая страница диплома будет сохранена"), QString::fromUtf8(kDefaultName),
                      QStringLiteral("Вернуться  к основному окну  работы на дипломы без изменений"))
{
    SetName(QStringLiteral("Form22"));
    SetCaption(QStringLiteral("Экспорт страницы диплома"));
    SetPosition(poDesktopCenter);
}

void TForm22::SaveUnderName()
{
    Form17->Button2Click();
}
