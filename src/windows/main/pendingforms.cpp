
#include "windows/main/pendingforms.h"

#include <QMap>

QString PendingFormCaption(int number)
{
    static const QMap<int, QString> captions = {
    };
    return captions.value(number);
}

TForm25* Form25 = nullptr;
TForm26* Form26 = nullptr;
