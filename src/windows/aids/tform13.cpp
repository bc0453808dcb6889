/*
 * The help window: the help text on silver, unwrapped, with margins 70, 3 and 37 in the shared
 * reference layout.
 */
#include "windows/aids/tform13.h"

#include "aids/referencetexts.h"

FormInstance<TForm13> Form13;

TForm13::TForm13(TComponent* owner)
    : TReferenceWindow(owner, QStringLiteral("Form13"), QStringLiteral("Справка по работе с аппаратным журналом <TRV>..."),
                       HelpText(), clSilver, false, {70, 3, 37})
{
}
