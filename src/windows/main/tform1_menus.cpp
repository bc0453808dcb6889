/*
 * Builds the main menu bar and the popup menu. Menu items are created with their captions,
 * shortcuts and handlers, then gathered under six top-level entries, and the popup gets its
 * language, time and tool items. Many items only open another window, and several share handlers
 * with toolbar buttons or with each other. Call order matters: BuildPopupMenu adds GMT1, which
 * BuildMenus creates, and BuildPageCommands gives the new, open, save and save-as items their
 * handlers. BuildMenus must therefore run before both of them.
 */
#include "windows/aids/tform10.h"
#include "windows/aids/tform12.h"
#include "windows/aids/tform13.h"
#include "windows/aids/tform14.h"
#include "windows/aids/tform21.h"
#include "windows/aids/tform23.h"
#include "windows/aids/tform24.h"
#include "windows/aids/tform35.h"
#include "windows/aids/tform38.h"
#include "windows/aids/tform39.h"
#include "windows/aids/tform8.h"
#include "windows/daynightmap/tform34.h"
#include "windows/main/tform4.h"
#include "windows/main/tform1.h"

#include "platform/shell.h"
#include "toolkit/formbuilder.h"

namespace {

// Adds a top-level entry to `menu`. A null pointer in `items` becomes a separator at that place,
// so the lists below can mark their groups inline.
TMenuItem* TopItem(TMainMenu* menu, const char* name, const QString& caption, std::initializer_list<TMenuItem*> items)
{
    auto* top = CreateMenuItem(menu, name, caption);
    menu->Add(top);
    for (TMenuItem* item : items) {
        if (item)
            top->Add(item);
        else
            top->AddSeparator();
    }
    return top;
}

// An auto-check item flips its own check mark when clicked. With an empty handler (N110, N210) the
// item is only a check mark, which ApplyMarksFromStore sets from the settings at start.
TMenuItem* Option(TComponent* owner, const char* name, const QString& caption, std::function<void()> handler)
{
    auto* item = CreateMenuItem(owner, name, caption, std::move(handler));
    item->SetAutoCheck(true);
    return item;
}

} // namespace

void TForm1::BuildMenus()
{
    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName(QStringLiteral("MainMenu1"));

    // N19, N2, N3 and N16 get only their shortcuts here; their click handlers are assigned later
    // in BuildPageCommands.
    N19 = CreateMenuItem(this, "N19", QStringLiteral("Создать страницу"), {}, QKeySequence(Qt::Key_F2));
    N2 = CreateMenuItem(this, "N2", QStringLiteral("Открыть"), {}, QKeySequence(Qt::Key_F3));
    N3 = CreateMenuItem(this, "N3", QStringLiteral("Сохранить "), {}, QKeySequence(Qt::Key_F5));
    N16 = CreateMenuItem(this, "N16", QStringLiteral("Сохранить как ..."));
    N7 = CreateMenuItem(this, "N7", QStringLiteral("Печать  "), [this] { N7Click(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
    Excel1 = CreateMenuItem(this, "Excel1", QStringLiteral("Экспорт страницы журнала в Excel формат "), [this] { Excel1Click(); });
    Excel2 = CreateMenuItem(this, "Excel2", QStringLiteral("Импорт страницы журнала из Excel формата"), [this] { Excel2Click(); });
    // The exchange submenu is kept in a local: nothing outside this method refers to it once it
    // sits in the File menu.
    auto* exchange = CreateMenuItem(this, "ImportExport1", QStringLiteral("Импорт/Экспорт"));
    exchange->Add(Excel1);
    exchange->Add(Excel2);
    N37 = CreateMenuItem(this, "N37", QStringLiteral("Сообщение"), [] { platform::shell().openUrl(QStringLiteral("mailto:Введите%20адрес%20получателя?Subject=Моя%20тема")); });
    N38 = CreateMenuItem(this, "N38", QStringLiteral("Сообщение с вложением"), [] { Form21->ShowModal(); });
    N9 = CreateMenuItem(this, "N9", QStringLiteral("Выход     Alt+F4"), [this] { N9Click(); });
    // Twelve entries, three of them null separators: the new/open/save group, print and exchange,
    // the two message items, then exit.
    TopItem(MainMenu1, "N1", QStringLiteral("Файл"), {N19, N2, N3, N16, nullptr, N7, exchange, nullptr, N37, N38, nullptr, N9});

    N67 = CreateMenuItem(this, "N67", QStringLiteral("Проверка поправки согласно GMT"), [] { Form4->ShowModal(); });
    N68 = CreateMenuItem(this, "N68", QStringLiteral("Коррекция  даты и времени Вашего ПК"), [this] { N68Click(); });
    N69 = CreateMenuItem(this, "N69", QStringLiteral("Календарь"), [] { Form23->ShowModal(); },
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    // GMT1 goes into no main-menu entry; BuildPopupMenu places it in the popup, so it has to exist
    // before that call.
    GMT1 = CreateMenuItem(this, "GMT1", QStringLiteral("Поправка отклонения времени GMT"));
    GMT1->SubMenu();
    TopItem(MainMenu1, "N4", QStringLiteral("Время и дата"), {N67, N68, N69});

    N78 = CreateMenuItem(this, "N78", QStringLiteral("Земля / Солнце / Луна"), [] { Form34->Show(); });
    N83 = CreateMenuItem(this, "N83", QStringLiteral("Радиолюбительская карта (минимум)"), [] { Form38->ShowModal(); });
    RDA1 = CreateMenuItem(this, "RDA1", QStringLiteral("Определение RDA района"), [] { Form8->ShowModal(); },
                QKeySequence(Qt::CTRL | Qt::Key_R));
    TopItem(MainMenu1, "N6", QStringLiteral("Карты"), {N78, N83, RDA1});

    N27 = CreateMenuItem(this, "N27", QStringLiteral("Краткий Англо-Русский разговорник"), [] { Form14->ShowModal(); },
               QKeySequence(Qt::CTRL | Qt::Key_L));
    N28 = CreateMenuItem(this, "N28", QStringLiteral("Фонетический алфавит"), [] { Form10->Show(); },
               QKeySequence(Qt::CTRL | Qt::Key_F));
    N77 = CreateMenuItem(this, "N77", QStringLiteral("Экранная лупа"), [this] { N77Click(); });
    N89 = CreateMenuItem(this, "N89", QStringLiteral("Информация о корреспонденте"), [] { Form35->Show(); });
    TRV4 = CreateMenuItem(this, "TRV4", QStringLiteral("Резервное копирование базы TRV"), [] { Form39->Show(); });
    TRV3 = CreateMenuItem(this, "TRV3", QStringLiteral("Буфер обмена TRV"), [this] { TRV3Click(); },
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    TopItem(MainMenu1, "N8", QStringLiteral("Дополнительно"), {N27, N28, N77, N89, TRV3, nullptr, TRV4});

    N15 = CreateMenuItem(this, "N15", QStringLiteral("Просмотр данных по дипломам"), [this] { N15Click(); },
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    // N30 shares ToolButton5Click with the popup's N34.
    N30 = CreateMenuItem(this, "N30", QStringLiteral("Занести данные"), [this] { ToolButton5Click(); },
               QKeySequence(Qt::CTRL | Qt::Key_D));
    TopItem(MainMenu1, "N10", QStringLiteral("Дипломы"), {N15, N30});

    // N45, N46 and N47 are toggles whose marks ApplyMarksFromStore sets from the stored settings
    // at start.
    N45 = Option(this, "N45", QStringLiteral("Показывать совпадения позывных автоматически"), [this] { N45Click(); });
    N46 = Option(this, "N46", QStringLiteral("Заполнять поля при совпадении позывного автоматически"), [this] { N46Click(); });
    N47 = Option(this, "N47", QStringLiteral("Показывать информацию о последнем QSO c корреспондентом"), [this] { N47Click(); });
    N87 = CreateMenuItem(this, "N87", QStringLiteral("Открывать страницу журнала развернутой"), [this] { N87Click(); });
    // N87 and N88 share group index 1 as radio items, so only one of the pair stays checked;
    // ApplyMarksFromStore checks N88 whenever N87 is not checked.
    N87->SetRadioItem(true);
    N87->SetGroupIndex(1);
    N88 = CreateMenuItem(this, "N88", QStringLiteral("Показывать дополнения при загрузке страницы ( ниже выбрать )"), [this] { N88Click(); });
    N88->SetRadioItem(true);
    N88->SetGroupIndex(1);
    N110 = Option(this, "N110", QStringLiteral("Информация о корреспонденте"), {});
    N210 = Option(this, "N210", QStringLiteral("Земля / Солнце / Луна"), {});
    N93 = Option(this, "N93", QStringLiteral("Запоминать положения окон ( при открытии восстанавливать )"), [this] { N93Click(); });
    N94 = Option(this, "N94", QStringLiteral("Дублировать базу данных TRV"), [this] { N94Click(); });
    N44 = CreateMenuItem(this, "N44", QStringLiteral("Настройки цветовой схемы"), [] { Form24->ShowModal(); });
    // The groups are the three call-sign toggles, then the page-opening choices with the two
    // window toggles, then window positions and backup, then colours.
    TopItem(MainMenu1, "N11", QStringLiteral("Настройки"),
        {N45, N46, N47, nullptr, N87, N88, N110, N210, nullptr, N93, N94, nullptr, N44});

    N20 = CreateMenuItem(this, "N20", QStringLiteral("  Помощь "), [] { Form13->ShowModal(); }, QKeySequence(Qt::Key_F1));
    N12 = CreateMenuItem(this, "N12", QStringLiteral("  О программе TRV ... "), [] { Form12->ShowModal(); });
    TopItem(MainMenu1, "N13", QStringLiteral("Справка"), {N20, N12});

    // The bar is attached to the window only after every entry is in place.
    SetMenu(MainMenu1);
}

void TForm1::BuildPopupMenu()
{
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));

    // N26 and English1 get no handler here.
    auto* language = CreateMenuItem(this, "N25", QStringLiteral("Язык ввода"));
    N26 = CreateMenuItem(this, "N26", QStringLiteral("Русский"));
    English1 = CreateMenuItem(this, "English1", QStringLiteral("English"));
    language->Add(N26);
    language->Add(English1);
    PopupMenu1->Add(language);
    // The popup reuses the GMT1 item that BuildMenus created rather than making a second one.
    PopupMenu1->Add(GMT1);
    PopupMenu1->AddSeparator();

    // These are the same tools as in the main menu, without shortcuts. N84 runs N77Click, and N34
    // runs ToolButton5Click like N30.
    RDA2 = CreateMenuItem(this, "RDA2", QStringLiteral("Определение RDA района"), [] { Form8->ShowModal(); });
    N29 = CreateMenuItem(this, "N29", QStringLiteral("Фонетический алфавит"), [] { Form10->Show(); });
    N5 = CreateMenuItem(this, "N5", QStringLiteral("Коррекция даты и времени Вашего ПК"), [this] { N5Click(); });
    N40 = CreateMenuItem(this, "N40", QStringLiteral("Календарь"), [] { Form23->ShowModal(); });
    N84 = CreateMenuItem(this, "N84", QStringLiteral("Экранная лупа"), [this] { N77Click(); });
    N34 = CreateMenuItem(this, "N34", QStringLiteral("Занести в диплом"), [this] { ToolButton5Click(); });
    for (TMenuItem* item : {RDA2, N29, N5, N40, N84, N34})
        PopupMenu1->Add(item);
}
