/*
 * Builds the main window's main menu and popup menu in code. Item creates a named menu item with
 * an optional click handler and shortcut. TopItem hangs a list of items under a new top-level
 * entry, and Option makes an auto-check item. BuildMenus must run before BuildPopupMenu, because
 * the popup reuses GMT1, which only BuildMenus creates.
 */
#include "app/forms.h"
#include "app/tform1.h"

#include "platform/shell.h"

namespace {

TMenuItem* Item(TComponent* owner, const char* name, const QString& caption, std::function<void()> handler = {},
                const QKeySequence& shortcut = {})
{
    auto* item = new TMenuItem(owner);
    item->SetName(QString::fromLatin1(name));
    item->SetCaption(caption);
    // The handler is wrapped so it ignores the sender; an empty handler leaves OnClick unset.
    if (handler)
        item->OnClick = [handler](TComponent*) { handler(); };
    // An empty key sequence, the default, sets no shortcut.
    if (!shortcut.isEmpty())
        item->SetShortCut(shortcut);
    return item;
}

TMenuItem* TopItem(TMainMenu* menu, const char* name, const QString& caption, std::initializer_list<TMenuItem*> items)
{
    auto* top = Item(menu, name, caption);
    menu->Add(top);
    // A null entry becomes a separator at that place, so {A, nullptr, B} gives A, a separator
    // line, then B.
    for (TMenuItem* item : items) {
        if (item)
            top->Add(item);
        else
            top->AddSeparator();
    }
    return top;
}

TMenuItem* Option(TComponent* owner, const char* name, const QString& caption, std::function<void()> handler)
{
    auto* item = Item(owner, name, caption, std::move(handler));
    item->SetAutoCheck(true);
    return item;
}

} // namespace

void TForm1::BuildMenus()
{
    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName(QStringLiteral("MainMenu1"));

    // Items are first stored in their members and only then attached by TopItem, so each stays
    // reachable through its member afterwards.
    N19 = Item(this, "N19", QStringLiteral("Создать страницу"), {}, QKeySequence(Qt::Key_F2));
    N2 = Item(this, "N2", QStringLiteral("Открыть"), {}, QKeySequence(Qt::Key_F3));
    N3 = Item(this, "N3", QStringLiteral("Сохранить "), {}, QKeySequence(Qt::Key_F5));
    N16 = Item(this, "N16", QStringLiteral("Сохранить как ..."));
    N7 = Item(this, "N7", QStringLiteral("Печать"));
    Excel1 = Item(this, "Excel1", QStringLiteral("Сохранить в формате Excel"));
    Excel2 = Item(this, "Excel2", QStringLiteral("Открыть файл Excel"));
    // Hands a bare mailto: URL, with no address filled in, to the platform shell.
    N37 = Item(this, "N37", QStringLiteral("Сообщение"), [] { platform::shell().openUrl(QStringLiteral("mailto:")); });
    // Some windows open with ShowModal, which keeps the main window waiting until they close;
    // others open with Show and leave it usable.
    N38 = Item(this, "N38", QStringLiteral("Сообщение с вложением"), [] { Form21->ShowModal(); });
    N9 = Item(this, "N9", QStringLiteral("Выход     Alt+F4"), [this] { N9Click(); });
    TopItem(MainMenu1, "N1", QStringLiteral("Файл"), {N19, N2, N3, N16, nullptr, N7, Excel1, Excel2, nullptr, N37, N38, nullptr, N9});

    N67 = Item(this, "N67", QStringLiteral("Проверка поправки согласно GMT"), [] { Form4->ShowModal(); });
    N68 = Item(this, "N68", QStringLiteral("Коррекция  даты и времени Вашего ПК"), [this] { N68Click(); });
    N69 = Item(this, "N69", QStringLiteral("Календарь"), [] { Form23->ShowModal(); },
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    GMT1 = Item(this, "GMT1", QStringLiteral("Поправка отклонения времени GMT"));
    // GMT1 is given a submenu but is not placed in the main menu here; BuildPopupMenu adds it to
    // the popup.
    GMT1->SubMenu();
    TopItem(MainMenu1, "N4", QStringLiteral("Время и дата"), {N67, N68, N69});

    N78 = Item(this, "N78", QStringLiteral("Земля / Солнце / Луна"), [] { Form34->Show(); });
    N83 = Item(this, "N83", QStringLiteral("Радиолюбительская карта (минимум)"), [] { Form38->ShowModal(); });
    RDA1 = Item(this, "RDA1", QStringLiteral("Определение RDA района"), [] { Form8->ShowModal(); },
                QKeySequence(Qt::CTRL | Qt::Key_R));
    TopItem(MainMenu1, "N6", QStringLiteral("Карты"), {N78, N83, RDA1});

    N27 = Item(this, "N27", QStringLiteral("Краткий Англо-Русский разговорник"), [] { Form14->ShowModal(); },
               QKeySequence(Qt::CTRL | Qt::Key_L));
    N28 = Item(this, "N28", QStringLiteral("Фонетический алфавит"), [] { Form10->Show(); },
               QKeySequence(Qt::CTRL | Qt::Key_F));
    N77 = Item(this, "N77", QStringLiteral("Экранная лупа"), [this] { N77Click(); });
    N89 = Item(this, "N89", QStringLiteral("Информация о корреспонденте"), [] { Form35->Show(); });
    TRV4 = Item(this, "TRV4", QStringLiteral("Резервное копирование базы TRV"), [] { Form39->Show(); });
    TopItem(MainMenu1, "N8", QStringLiteral("Дополнительно"), {N27, N28, N77, N89, nullptr, TRV4});

    N15 = Item(this, "N15", QStringLiteral("Просмотр данных по дипломам"), [this] { N15Click(); },
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    // Runs ToolButton5Click, as N34 in the popup does.
    N30 = Item(this, "N30", QStringLiteral("Занести данные"), [this] { ToolButton5Click(); },
               QKeySequence(Qt::CTRL | Qt::Key_D));
    TopItem(MainMenu1, "N10", QStringLiteral("Дипломы"), {N15, N30});

    // N45 to N47, N93 and N94 are made by Option. N87 and N88 are plain items, turned into radio
    // items below.
    N45 = Option(this, "N45", QStringLiteral("Показывать совпадения позывных автоматически"), [this] { N45Click(); });
    N46 = Option(this, "N46", QStringLiteral("Заполнять поля при совпадении позывного автоматически"), [this] { N46Click(); });
    N47 = Option(this, "N47", QStringLiteral("Показывать информацию о последнем QSO c корреспондентом"), [this] { N47Click(); });
    N87 = Item(this, "N87", QStringLiteral("Открывать страницу журнала развернутой"), [this] { N87Click(); });
    // Both radio items get group index 1 right after creation, before the settings menu is
    // assembled.
    N87->SetRadioItem(true);
    N87->SetGroupIndex(1);
    N88 = Item(this, "N88", QStringLiteral("Показывать дополнения при загрузке страницы ( ниже выбрать )"), [this] { N88Click(); });
    N88->SetRadioItem(true);
    N88->SetGroupIndex(1);
    N110 = Option(this, "N110", QStringLiteral("Информация о корреспонденте"), {});
    N210 = Option(this, "N210", QStringLiteral("Земля / Солнце / Луна"), {});
    N93 = Option(this, "N93", QStringLiteral("Запоминать положения окон ( при открытии восстанавливать )"), [this] { N93Click(); });
    N94 = Option(this, "N94", QStringLiteral("Дублировать базу данных TRV"), [this] { N94Click(); });
    N44 = Item(this, "N44", QStringLiteral("Настройки цветовой схемы"), [] { Form24->ShowModal(); });
    // The null entries split the settings menu into four groups.
    TopItem(MainMenu1, "N11", QStringLiteral("Настройки"),
        {N45, N46, N47, nullptr, N87, N88, N110, N210, nullptr, N93, N94, nullptr, N44});

    N20 = Item(this, "N20", QStringLiteral("  Помощь "), [] { Form13->ShowModal(); }, QKeySequence(Qt::Key_F1));
    N12 = Item(this, "N12", QStringLiteral("  О программе TRV ... "), [] { Form12->ShowModal(); });
    TopItem(MainMenu1, "N13", QStringLiteral("Справка"), {N20, N12});

    // Attached only after every top-level entry has been added.
    SetMenu(MainMenu1);
}

void TForm1::BuildPopupMenu()
{
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));

    // The language parent item lives only in this local, while its two entries are kept in N26 and
    // English1.
    auto* language = Item(this, "N25", QStringLiteral("Язык ввода"));
    N26 = Item(this, "N26", QStringLiteral("Русский"));
    English1 = Item(this, "English1", QStringLiteral("English"));
    language->Add(N26);
    language->Add(English1);
    PopupMenu1->Add(language);
    PopupMenu1->Add(GMT1);
    PopupMenu1->AddSeparator();

    // The popup repeats main-menu commands with items of its own and no shortcuts; N84 calls the
    // same N77Click as N77.
    RDA2 = Item(this, "RDA2", QStringLiteral("Определение RDA района"), [] { Form8->ShowModal(); });
    N29 = Item(this, "N29", QStringLiteral("Фонетический алфавит"), [] { Form10->Show(); });
    N5 = Item(this, "N5", QStringLiteral("Коррекция  даты и времени Вашего ПК"), [this] { N5Click(); });
    N40 = Item(this, "N40", QStringLiteral("Календарь"), [] { Form23->ShowModal(); });
    N84 = Item(this, "N84", QStringLiteral("Экранная лупа"), [this] { N77Click(); });
    N34 = Item(this, "N34", QStringLiteral("Занести в диплом"), [this] { ToolButton5Click(); });
    for (TMenuItem* item : {RDA2, N29, N5, N40, N84, N34})
        PopupMenu1->Add(item);
}
