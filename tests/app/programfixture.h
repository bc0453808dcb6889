#pragma once

#include "doubles/failingfilewrites.h"
#include "doubles/fixedclock.h"
#include "doubles/memorymail.h"
#include "doubles/memoryprocesses.h"
#include "doubles/memoryscreen.h"
#include "doubles/memoryshell.h"
#include "doubles/memorysound.h"
#include "support/recordingresponder.h"
#include "support/testfiles.h"

#include "app/settingsstore.h"
#include "windows/main/createforms.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/filewrites.h"
#include "platform/keyboard.h"
#include "platform/mail.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "toolkit/tapplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// A fresh drive root, fresh in-memory services and the whole program created as at start-up.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(platform::trvRoot()).removeRecursively();
        QDir().mkpath(platform::driveRoot(QLatin1Char('C')));
        Responder().Clear();
        auto k = std::make_unique<platform::MemoryKeyboard>();
        keyboard = k.get();
        platform::installKeyboard(std::move(k));
        auto p = std::make_unique<platform::MemoryProcesses>();
        processes = p.get();
        platform::installProcesses(std::move(p));
        auto s = std::make_unique<platform::MemorySound>();
        sound = s.get();
        platform::installSound(std::move(s));
        auto sh = std::make_unique<platform::MemoryShell>();
        shell = sh.get();
        platform::installShell(std::move(sh));
        auto m = std::make_unique<platform::MemoryMail>();
        mail = m.get();
        platform::installMail(std::move(m));
        platform::installClock(std::make_unique<platform::FixedClock>());
        platform::installFileWrites(nullptr);
        auto sc = std::make_unique<platform::MemoryScreen>();
        screen = sc.get();
        platform::installScreenService(std::move(sc));
        app = std::make_unique<TApplication>();
        app->SetTitle(QStringLiteral("Аппаратный журнал TRV..."));
    }

    void TearDown() override
    {
        app.reset();
    }

    // The program's screen from now on: one monitor of this size.
    void SetScreen(int width, int height, double pixelsPerInch = 96)
    {
        screen->monitorList = {QRect(0, 0, width, height)};
        screen->dotsPerInch = pixelsPerInch;
    }

    // The map reads its picture from the working folder at start-up; tests that do not provide one
    // leave its notice out of what they look at.
    void Start()
    {
        CreateAllForms();
        if (!keepMapNotice) {
            auto& boxes = Responder().boxes;
            boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const MessageBoxRequest& b) {
                return b.caption == QLatin1String("BMP Unit") && b.text.startsWith(QLatin1String("Error opening MAP"));
            }), boxes.end());
        }
    }
    bool keepMapNotice = false;

    // Ends the program's objects and starts them again on the same files.
    void Restart()
    {
        app.reset();
        app = std::make_unique<TApplication>();
        Start();
    }

    static QString Host(const char* programPath) { return platform::hostPath(QString::fromUtf8(programPath)); }

    static void WriteFile(const char* programPath, const QByteArray& bytes) { WriteBytes(QString::fromUtf8(programPath), bytes); }
    static QByteArray ReadFile(const char* programPath) { return ReadBytes(QString::fromUtf8(programPath)); }

    // A plain-text settings file with the given lines set over the template.
    static void WriteSettings(const std::map<int, QString>& lines)
    {
        QStringList all = SettingsStore::templateLines();
        for (const auto& [index, text] : lines)
            all[index] = text;
        WriteFile("C:\\TRV\\Nastroiki.trvN", platform::toCp1251(all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    static SettingsStore SavedSettings()
    {
        SettingsStore store;
        QString error;
        EXPECT_TRUE(store.load(Host("C:\\TRV\\Nastroiki.trvN"), &error)) << error.toStdString();
        return store;
    }

    std::unique_ptr<TApplication> app;
    platform::MemoryKeyboard* keyboard = nullptr;
    platform::MemoryProcesses* processes = nullptr;
    platform::MemorySound* sound = nullptr;
    platform::MemoryShell* shell = nullptr;
    platform::MemoryMail* mail = nullptr;
    platform::MemoryScreen* screen = nullptr;

    // From now on the writes of these program paths fail as on a full disk, the files untouched.
    static platform::FailingFileWrites& FailWritesOf(std::initializer_list<const char*> programPaths)
    {
        auto w = std::make_unique<platform::FailingFileWrites>();
        platform::FailingFileWrites& writes = *w;
        for (const char* path : programPaths)
            writes.failing.insert(Host(path));
        platform::installFileWrites(std::move(w));
        return writes;
    }
};
