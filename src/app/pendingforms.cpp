#include "app/forms.h"

#include <QMap>

QString PendingFormCaption(int number)
{
    static const QMap<int, QString> captions = {
        {3, QStringLiteral("Памятка о дипломе")},
        {15, QStringLiteral("Печать  страницы журнала")},
        {19, QStringLiteral("Печать страницы диплома")},
        {22, QStringLiteral("Экспорт страницы диплома")},
        {24, QStringLiteral("Настройки цветовой схемы ")},
        {36, QStringLiteral("Выборочная печать")},
    };
    return captions.value(number);
}

TForm3* Form3 = nullptr;
TForm15* Form15 = nullptr;
TForm19* Form19 = nullptr;
TForm22* Form22 = nullptr;
TForm24* Form24 = nullptr;
TForm25* Form25 = nullptr;
TForm26* Form26 = nullptr;
TForm36* Form36 = nullptr;
TForm37* Form37 = nullptr;
