// What the Qt widgets alone cost for a window of the main window's kind, nothing of the station
// log in it: a maximised main window with menus, a tool bar of captioned buttons, rows of labels,
// editable combo boxes and edits in three fonts, and a status bar; shown, painted and idle. It
// tells how much of the station log's start-up is the toolkit's, against the bare window.

#include "displayplatform.h"
#include "idleexit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv)
{
    ChooseDisplayPlatform();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("plain form"));
    for (const char* menu : {"Файл", "Правка", "Вид", "Журнал", "Дипломы", "Дополнительно", "Настройки", "Окна", "Справка"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));

    QToolBar* tools = window.addToolBar(QStringLiteral("tools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QPixmap icon(24, 24);
    icon.fill(Qt::darkCyan);
    for (const char* caption : {"Создать", "Открыть", "Сохранить", "Печать", "Экспорт", "Импорт", "Дипломы", "Карта", "РДА", "Выход"})
        tools->addAction(QIcon(icon), QString::fromUtf8(caption));

    const QFont small(QStringLiteral("DejaVu Sans"), 9), plain(QStringLiteral("DejaVu Sans"), 10),
        bold(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    const char* captions[] = {"Позывной", "Дата", "Время", "Частота", "Вид", "RST пер.", "RST пр.", "Имя", "QTH"};
    for (int column = 0; column < 9; ++column) {
        auto* label = new QLabel(QString::fromUtf8(captions[column]));
        label->setFont(column % 2 ? small : plain);
        grid->addWidget(label, 0, column);
        auto* combo = new QComboBox;
        combo->setEditable(true);
        combo->setFont(plain);
        combo->addItems({QStringLiteral("14.025"), QStringLiteral("7.010")});
        grid->addWidget(combo, 1, column);
        auto* edit = new QLineEdit(QStringLiteral("UA3ABC"));
        edit->setFont(bold);
        grid->addWidget(edit, 2, column);
    }
    grid->setRowStretch(3, 1);
    window.setCentralWidget(fields);
    for (int panel = 0; panel < 4; ++panel)
        window.statusBar()->addWidget(new QLabel(QStringLiteral("Без поправки GMT")), 1);

    window.showMaximized();
    IdleExit exit(&window);
    return app.exec();
}
