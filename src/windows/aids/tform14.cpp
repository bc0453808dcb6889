/*
 * The phrasebook window: the phrasebook text on a cream background, wrapped, with margins 50, 5
 * and 30 in the reference layout.
 */
#include "windows/aids/tform14.h"

#include "aids/referencetexts.h"

FormInstance<TForm14> Form14;

namespace {
constexpr TColor kCream = 0xF0FBFF;
}

TForm14::TForm14(TComponent* owner)
    : TReferenceWindow(owner, QStringLiteral("Form14"), QStringLiteral("Краткий Англо-Русский разговорник"),
                       PhrasebookText(), kCream, true, {50, 5, 30})
{
}
