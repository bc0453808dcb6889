#include "app/forms.h"

#include <QMap>

QString PendingFormCaption(int number)
{
    static const QMap<int, QString> captions = {
        {24, QStringLiteral("Настройки цветовой схемы ")},
    };
    return captions.value(number);
}

TForm24* Form24 = nullptr;
TForm25* Form25 = nullptr;
TForm26* Form26 = nullptr;
