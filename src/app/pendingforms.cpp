/*
 * Maps form numbers to window captions and defines the global pointers of the program's windows.
 */
#include "app/forms.h"

#include <QMap>

QString PendingFormCaption(int number)
{
    // Built once, on the first call, and shared by every later call.
    static const QMap<int, QString> captions = {
        {3, QStringLiteral("Памятка о дипломе")},
        {8, QStringLiteral("Определение RDA района")},
        {10, QStringLiteral("Фонетический алфавит")},
        {12, QStringLiteral(" О программе !")},
        {13, QStringLiteral("Справка по работе с аппаратным журналом <TRV>...")},
        {14, QStringLiteral("Краткий Англо-Русский разговорник")},
        {15, QStringLiteral("Печать  страницы журнала")},
        {19, QStringLiteral("Печать страницы диплома")},
        {20, QStringLiteral("Экспорт страницы журнала")},
        {21, QStringLiteral("Сообщение с вложением")},
        {22, QStringLiteral("Экспорт страницы диплома")},
        {23, QStringLiteral("Календарь")},
        {30, QStringLiteral("Буфер обмена TRV ")},
        {35, QStringLiteral(" Информация о корреспонденте")},
        {36, QStringLiteral("Выборочная печать")},
        {38, QStringLiteral("Позывные")},
    };
    // A number with no entry, such as 25 or 26, gives an empty caption.
    return captions.value(number);
}

// Every pointer starts null. The menu handlers in TForm1 call through several of them, so each
// must be assigned before its menu item can be chosen.
TForm3* Form3 = nullptr;
TForm8* Form8 = nullptr;
TForm10* Form10 = nullptr;
TForm12* Form12 = nullptr;
TForm13* Form13 = nullptr;
TForm14* Form14 = nullptr;
TForm15* Form15 = nullptr;
TForm19* Form19 = nullptr;
TForm20* Form20 = nullptr;
TForm21* Form21 = nullptr;
TForm22* Form22 = nullptr;
TForm23* Form23 = nullptr;
TForm25* Form25 = nullptr;
TForm26* Form26 = nullptr;
TForm27* Form27 = nullptr;
TForm28* Form28 = nullptr;
TForm29* Form29 = nullptr;
TForm30* Form30 = nullptr;
TForm31* Form31 = nullptr;
TForm32* Form32 = nullptr;
TForm35* Form35 = nullptr;
TForm36* Form36 = nullptr;
TForm37* Form37 = nullptr;
TForm38* Form38 = nullptr;
