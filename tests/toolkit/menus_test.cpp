#include "toolkit/formbuilder.h"
#include "toolkit/menus.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

// A lone "-" caption is a separator line in main and popup menus alike; nothing else is.
TEST(MenuItem, DashCaptionIsASeparator)
{
    struct Case { const char* caption; bool separator; };
    const Case cases[] = {{"-", true}, {"--", false}, {" -", false}, {"Выбрать карту", false}, {"", false}};
    TComponent owner(nullptr);
    auto* main = new TMainMenu(&owner);
    auto* popup = new TPopupMenu(&owner);
    auto* file = CreateMenuItem(&owner, "File", QStringLiteral("Файл"));
    main->Add(file);
    for (const Case& c : cases) {
        file->Add(CreateMenuItem(&owner, "", QString::fromUtf8(c.caption)));
        popup->Add(CreateMenuItem(&owner, "", QString::fromUtf8(c.caption)));
    }
    ASSERT_EQ(file->SubMenu()->actions().size(), std::size(cases));
    ASSERT_EQ(popup->Items()->SubMenu()->actions().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        for (const QAction* action : {file->SubMenu()->actions()[i], popup->Items()->SubMenu()->actions()[i]}) {
            EXPECT_EQ(action->isSeparator(), cases[i].separator) << cases[i].caption;
            // Qt's styles would draw a separator's text as a section title.
            EXPECT_EQ(action->text(), cases[i].separator ? QString() : QString::fromUtf8(cases[i].caption));
        }
        EXPECT_EQ(file->Items()[i]->Caption(), QString::fromUtf8(cases[i].caption));
    }
}
