/*
 * Checks the file-dialog helpers that turn the program's pipe-separated filter and extension
 * strings into Qt's form, and that an initialised application shows Qt's own dialog texts in
 * Russian.
 */
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(FileDialog, DefaultSuffixIsTheFirstThreeCharactersOfTheDefaultExtension)
{
    struct Case { const char* ext; const char* suffix; };
    // Only the part before a '|' is used and a leading dot is dropped, then at most three
    // characters are kept: "jpeg" gives "jpe", and an empty extension gives an empty suffix.
    const Case cases[] = {{"trv|txt", "trv"}, {"rvd", "rvd"}, {".xls", "xls"}, {"", ""}, {"jpeg", "jpe"}};
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::DefaultSuffix(QString::fromLatin1(c.ext)), QString::fromLatin1(c.suffix)) << c.ext;
}

TEST(FileDialog, FiltersShowEachPatternOnce)
{
    struct Case { QString filter; QStringList shown; };
    // Names and patterns alternate around '|'. A ';' between patterns becomes a space inside the
    // shown brackets, a name that already holds its own pattern is not repeated, and an empty
    // filter gives no entries.
    const Case cases[] = {
        {QStringLiteral("Страницы журнала (*.trv)|*.trv"), {QStringLiteral("Страницы журнала (*.trv)")}},
        {QStringLiteral("Страницы|*.trv;*.txt|Все|*.*"), {QStringLiteral("Страницы (*.trv *.txt)"), QStringLiteral("Все (*.*)")}},
        {QStringLiteral("Рисунки (*.jpg)|*.bmp"), {QStringLiteral("Рисунки (*.jpg) (*.bmp)")}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::QtFilters(c.filter), c.shown) << c.filter.toStdString();
}

TEST(QtTexts, ReadInRussianOnceTheApplicationIsInitialised)
{
    TApplication application;
    application.Initialize();
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Mnemonic ampersands are removed so that only the translated words are compared.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Отмена"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
}
