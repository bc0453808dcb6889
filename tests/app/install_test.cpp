// The program installed as a desktop program: `cmake --install` into a fresh prefix, then the
// installed program started as its menu entry starts it, on a screen of its own with openbox.
#include "support/screensession.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The keys of the entry's [Desktop Entry] group.
QMap<QString, QString> ReadDesktopEntry(const QString& file)
{
    QMap<QString, QString> keys;
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// How many colours a part of a window shows: a plain background shows one.
int Colours(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    return int(colours.size());
}

// Whether the process has the file mapped: a module it loaded.
bool Maps(qint64 process, const QString& file)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file.toUtf8());
}

} // namespace

TEST(Install, TheInstalledProgramStartsFromItsMenuEntryWithItsPicturesIconAndModule)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(TRV_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(TRV_BUILD_DIR), QStringLiteral("--prefix"), prefix.path()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    // The menu entry: valid, naming the installed program, its folder and its icon.
    const QString entryFile = prefix.filePath(QStringLiteral("share/applications/trv.desktop"));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {entryFile});
        ASSERT_TRUE(validate.waitForFinished(30000));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
        EXPECT_EQ(validate.readAll(), QByteArray());   // no hint or warning either
    }
    const QMap<QString, QString> entry = ReadDesktopEntry(entryFile);
    EXPECT_EQ(entry.value(QStringLiteral("Name")), QStringLiteral("TRV"));
    EXPECT_TRUE(entry.value(QStringLiteral("Comment[ru]")).startsWith(QStringLiteral("Аппаратный журнал")));
    const QString program = prefix.filePath(QStringLiteral("bin/trv"));
    const QString files = prefix.filePath(QStringLiteral("share/trv"));
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QLatin1Char('"') + program + QLatin1Char('"'));
    EXPECT_EQ(entry.value(QStringLiteral("Path")), files);
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), QStringLiteral("trv"));
    const QImage icon(prefix.filePath(QStringLiteral("share/icons/hicolor/48x48/apps/trv.png")));
    EXPECT_EQ(icon.size(), QSize(48, 48));
    for (const char* file : {"RDA/0A.txt", "CallsignMap.png", "MAP1.bmp", "MAP.bmp", "MAP2.bmp", "MAP3.bmp"})
        EXPECT_TRUE(QFileInfo::exists(files + QLatin1Char('/') + QLatin1String(file))) << file;

    // Started as the entry starts it, nowhere near the build folder and with no variable to help.
    ScreenSession s;
    ASSERT_TRUE(s.StartProgram(program, files));
    const unsigned long main = s.MainWindow();
    // Its picture, the callsign map, fills the main window's client area.
    EXPECT_TRUE(s.WaitFor([&] { return Colours(s.Picture(main, QRect(200, 250, 400, 200))) > 100; }));
    // Its windows carry its icon: 32 pixels square first, as the program draws it.
    const std::vector<unsigned long> windowIcon = s.Cardinals(main, "_NET_WM_ICON");
    ASSERT_GE(windowIcon.size(), 2u + 32 * 32);
    EXPECT_EQ(windowIcon[0], 32u);
    EXPECT_EQ(windowIcon[1], 32u);

    // The correspondent window's browser engine comes from the installed module.
    ASSERT_TRUE(s.WaitFor([&] { return s.ActiveWindow() == main; }));
    s.Click(main, 261, 8);   // "Дополнительно", then its fourth item
    QThread::msleep(500);
    s.Click(main, 335, 95);
    EXPECT_TRUE(s.WaitFor([&] { return s.WindowTitled(QStringLiteral(" Информация о корреспонденте")) != 0; }));
    QDirIterator modules(prefix.path(), {QStringLiteral("trv_webview.so")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(modules.hasNext());
    const QString module = QFileInfo(modules.next()).canonicalFilePath();
    EXPECT_TRUE(s.WaitFor([&] { return Maps(s.ProgramId(), module); })) << module.toStdString();
}
