/*
 * Tests the DCL application layer against in-memory doubles of the system-information and theme
 * services. It covers version, user, locale and folder queries, the application singleton's
 * defaults, log name, pattern bitmap and theme switching, then the pooled timers and the ini
 * control. The fixture installs a fresh system-info double and frees the singleton, so each
 * DclApplication() call in a test builds the application against that double. Timer tests drive
 * the pool with hand-made Tick() calls, so every count follows from the number of calls.
 */
#include "doubles/memorysysteminfo.h"
#include "doubles/recordingthemeservice.h"

#include "dcl/dclapplication.h"
#include "dcl/dclinictrl.h"
#include "dcl/dclstrings.h"
#include "dcl/sysqueries.h"
#include "platform/codepage.h"
#include "platform/systeminfo.h"
#include "platform/themes.h"
#include "toolkit/extctrls.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct DclApp : ::testing::Test {
    void SetUp() override
    {
        auto info = std::make_unique<platform::MemorySystemInfo>();
        systemInfo = info.get();
        platform::installSystemInfo(std::move(info));
        // Frees any application left over from an earlier test, so the next DclApplication()
        // builds one that reads this double.
        FreeDclApplication();
    }
    void TearDown() override
    {
        // The application goes first, while the doubles it was built on are still installed.
        FreeDclApplication();
        platform::installSystemInfo(nullptr);
        platform::installThemeService(nullptr);
    }
    // Non-owning: the installed service owns the double, so the pointer is valid only until
    // TearDown installs nullptr.
    platform::MemorySystemInfo* systemInfo = nullptr;
};

} // namespace

TEST_F(DclApp, SystemQueries)
{
    EXPECT_EQ(GetVersionField(0), 0);   // the version query is refused
    EXPECT_EQ(GetMajorVersion(), 0);
    EXPECT_FALSE(ComputeSystemFlags().WinNT);
    systemInfo->version = std::array<int, 8>{5, 1, 2, 2600, 2, 0, 3, 1};
    EXPECT_EQ(GetVersionField(3), 2600);
    // Fields are read by index; an index past the eight stored ones answers 0.
    EXPECT_EQ(GetVersionField(8), 0);
    EXPECT_TRUE(ComputeSystemFlags().WinXPHome);

    EXPECT_EQ(GetUserNameText(), "operator");
    // Without a user name the query falls back to a fixed placeholder.
    systemInfo->user.reset();
    EXPECT_EQ(GetUserNameText(), "(Unknown)");

    EXPECT_EQ(GetLocaleText(24), "dd.MM.yyyy");
    EXPECT_EQ(GetLocaleText(15), ",");
    EXPECT_EQ(GetLocaleText(11), "Hallo");   // the locale has no morning mark
    // With this entry gone, field 24 answers the same text that field 11 gave above.
    systemInfo->locale[0x1F].reset();
    EXPECT_EQ(GetLocaleText(24), "Hallo");

    // Each prefix names a folder of the double; the flag only adds or drops the trailing
    // backslash, and ppFixed has no folder at all.
    const struct { TDclPathPrefix prefix; bool slash; const char* path; } paths[] = {
        {ppWindows, true, "C:\\WINDOWS\\"},
        {ppWindows, false, "C:\\WINDOWS"},
        {ppSystem, true, "C:\\WINDOWS\\system32\\"},
        {ppProgram, true, "C:\\TRV\\"},
        {ppProgram, false, "C:\\TRV"},
        {ppFixed, true, ""},
    };
    for (const auto& p : paths)
        EXPECT_EQ(GetPrefixPath(p.prefix, p.slash), p.path) << int(p.prefix) << p.slash;
    // The folder is cut at the last separator whatever its kind, so a Unix-style program path
    // keeps its forward slash.
    systemInfo->program = "/opt/trv/trv";
    EXPECT_EQ(GetPrefixPath(ppProgram, true), "/opt/trv/");
}

TEST_F(DclApp, ApplicationDefaultsAndLogName)
{
    TDclApplication* app = DclApplication();
    EXPECT_EQ(app->DrawOptions, 0x36);
    EXPECT_EQ(app->EditOptions(), 1);
    EXPECT_EQ(app->TimerPool()->MinInterval(), 50);
    // The default log is a .LOG file in the program folder.
    EXPECT_EQ(app->LogName(), "C:\\TRV\\trv.LOG");
    EXPECT_FALSE(app->AlreadyRunning());
    TDclApplication second;   // the named lock is held by the first
    EXPECT_TRUE(second.AlreadyRunning());

    // A bare name is put in the program folder and gets .LOG.
    app->SetLogName("journal");
    EXPECT_EQ(app->LogName(), "C:\\TRV\\journal.LOG");
    // In ppWindows mode the given folder is replaced by the Windows one, and a name that has an
    // extension keeps it: D:\x\run.txt becomes C:\WINDOWS\run.txt.
    app->LogFolderMode = ppWindows;
    app->SetLogName("D:\\x\\run.txt");
    EXPECT_EQ(app->LogName(), "C:\\WINDOWS\\run.txt");
    // ppFixed keeps the folder as given and only adds the missing extension.
    app->LogFolderMode = ppFixed;
    app->SetLogName("D:\\x\\run");
    EXPECT_EQ(app->LogName(), "D:\\x\\run.LOG");

    // The handler counts real changes only: setting 1 over the default 1 is silent, and 1 to 3
    // fires once.
    int changes = 0;
    app->OnEditOptionsChange = [&] { ++changes; };
    app->SetEditOptions(1);
    app->SetEditOptions(3);
    EXPECT_EQ(changes, 1);
}

TEST_F(DclApp, PatternBitmapIsACheckerOfTheColour)
{
    TDclApplication* app = DclApplication();
    TBitmap* first = app->PatternBitmap(clNone);   // "no colour" still answers a bitmap
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 8);
    // Each call repaints the one cached bitmap rather than making another, so the pointer from the
    // first call now shows red.
    TBitmap* red = app->PatternBitmap(clRed);
    EXPECT_EQ(red, first);
    // Pixels with odd x+y take the colour and even ones stay white: (1,0) and (0,1) are red, (0,0)
    // and (7,7) white.
    EXPECT_EQ(red->Canvas()->Pixels(1, 0), clRed);
    EXPECT_EQ(red->Canvas()->Pixels(0, 1), clRed);
    EXPECT_EQ(red->Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(red->Canvas()->Pixels(7, 7), clWhite);
}

TEST_F(DclApp, ThemesGoThroughTheThemeService)
{
    TDclApplication* app = DclApplication();
    EXPECT_FALSE(app->ThemesEnabled());   // no styles library on screen
    app->SwitchThemes(false);
    app->SwitchThemes(true);   // not available: ignored
    EXPECT_FALSE(app->ThemesSwitch());

    auto recording = std::make_unique<platform::RecordingThemeService>();
    auto* themes = recording.get();
    platform::installThemeService(std::move(recording));
    // Once a service is installed the switch goes through it; a repeated switch to the same state
    // records nothing, so on, on, off leaves one entry per real change.
    app->SwitchThemes(true);
    EXPECT_TRUE(app->ThemesEnabled());
    app->SwitchThemes(true);
    app->SwitchThemes(false);
    EXPECT_EQ(themes->properties, std::vector<int>({3, 0}));
}

TEST_F(DclApp, PooledTimersShareOneTimer)
{
    TDclTimerPool* pool = DclApplication()->TimerPool();
    int ticks = 0;
    TComponent* sender = nullptr;
    // Asked for 120 ms with the pool's 50 ms step, the timer runs at 150 ms, three pool ticks per
    // firing.
    TDclTimer timer(120, true, true, [&](TComponent* Sender) {
        ++ticks;
        sender = Sender;
    });
    EXPECT_EQ(timer.Interval(), 150);
    // The first pooled timer takes the first ident of the application's range.
    EXPECT_EQ(timer.Ident(), 0xFD01);
    EXPECT_EQ(DclApplication()->TimerItem(timer.Ident())->Divisor(), 3);
    EXPECT_TRUE(pool->Running());
    for (int i = 0; i < 6; ++i)
        pool->Tick();   // ticks 1..6: fires on 3 and 6
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(dynamic_cast<TDclTimer*>(sender), &timer);   // the timer, not the pool or nothing

    timer.SetInterval(120);   // not a multiple of 50: the item keeps 150
    EXPECT_EQ(DclApplication()->TimerItem(timer.Ident())->Interval(), 150);

    // A request past the pool's range is capped at kMaxPooledInterval.
    TDclTimer longest(65501, true, false, nullptr);
    EXPECT_EQ(longest.Interval(), kMaxPooledInterval);

    // A disabled timer keeps its slot, but a full period of three more ticks fires nothing.
    timer.SetEnabled(false);
    pool->Tick();
    pool->Tick();
    pool->Tick();
    EXPECT_EQ(ticks, 2);
}

TEST_F(DclApp, PoolIntervalsBeyondSixteenBitsClampToThePoolsRange)
{
    // Each row builds a fresh pool and gives item 7 two steps. An out-of-range value becomes the
    // largest multiple of the step not above 65535, or one step: 70000 at step 50 runs 65500 with
    // divisor 1310, at step 7 it runs 65534 = 7 × 9362, and zero or negatives run one step. The
    // multiple check comes before the clamp, so 70001 is refused and the item keeps 100.
    const struct { int minInterval, interval, runs, divisor; } rows[] = {
        {50, 70000, 65500, 1310},
        {50, -50, 50, 1},
        {50, 2147483600, 65500, 1310},
        {50, -2147483600, 50, 1},
        {50, 0, 50, 1},
        {7, 70000, 65534, 9362},
        {1, 65536, 65535, 65535},
        {50, 70001, 100, 2},   // not a multiple: ignored, the item keeps what it had
    };
    for (const auto& row : rows) {
        TDclTimerPool pool(nullptr, row.minInterval);
        pool.Add(7, row.minInterval * 2, nullptr);
        TDclTimerItem* item = pool.Item(7);
        item->SetInterval(row.interval);
        EXPECT_EQ(item->Interval(), row.runs) << row.interval;
        EXPECT_EQ(item->Divisor(), row.divisor) << row.interval;
    }

    // The same cap holds for a TDclTimer asked for the largest int.
    TDclTimer longest(std::numeric_limits<int>::max(), true, false, nullptr);
    EXPECT_EQ(longest.Interval(), kMaxPooledInterval);
    EXPECT_EQ(DclApplication()->TimerItem(longest.Ident())->Interval(), kMaxPooledInterval);
    // The timer reads the interval its slot runs at.
    const struct { int set, runs; } changes[] = {{70000, kMaxPooledInterval}, {-50, 50}, {120, 50}, {100, 100}};
    for (const auto& change : changes) {
        // After -50 leaves the slot at 50, 120 is no multiple and is ignored, so the timer still
        // reports 50.
        longest.SetInterval(change.set);
        EXPECT_EQ(DclApplication()->TimerItem(longest.Ident())->Interval(), change.runs) << change.set;
        EXPECT_EQ(longest.Interval(), change.runs) << change.set;
    }
}

TEST_F(DclApp, PoolRefusalsAndTheLastRemoval)
{
    TDclApplication* app = DclApplication();
    TDclTimerPool* pool = app->TimerPool();
    std::vector<std::unique_ptr<TDclTimer>> timers;
    // 250 timers fill the pool; the next constructor throws, and AddTimer reports the same refusal
    // by answering 0.
    for (int i = 0; i < 250; ++i)
        timers.push_back(std::make_unique<TDclTimer>(50, true, true, nullptr));
    try {
        TDclTimer extra(50, true, true, nullptr);
        FAIL();
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), "Not enough timers available");
    }
    EXPECT_EQ(app->AddTimer(50, nullptr), 0);

    // Pool intervals must be whole multiples of MinInterval: 70 is not one, and 20 is below the 50
    // step.
    const struct { int interval; const char* message; } refusals[] = {
        {70, "Interval not compatible with MinInterval property!"},
        {20, "Interval not compatible with MinInterval property!"},
    };
    for (const auto& r : refusals) {
        try {
            pool->Add(1, r.interval, nullptr);
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), r.message);
        }
    }
    try {
        pool->Add(0xFD01, 50, nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (%d)");
    }

    app->RemoveTimer(0x0005);   // not one of the application's idents
    app->RemoveTimer(0xFE00);
    EXPECT_EQ(pool->Count(), 250);

    // Destroying every timer empties the pool and stops it; the next timer starts it again.
    timers.clear();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_FALSE(pool->Running());
    TDclTimer again(50, true, true, nullptr);
    EXPECT_TRUE(pool->Running());
    EXPECT_EQ(again.Ident(), 0xFD01);   // the lowest free slot
}

TEST_F(DclApp, TimersMayBeFreedOrAddedInsideATick)
{
    TDclTimerPool* pool = DclApplication()->TimerPool();
    QStringList fired;
    std::unique_ptr<TDclTimer> a, b, c, added;
    // a's handler frees itself and b in the middle of a dispatch and creates a new timer, so the
    // tick must skip the freed b and carry on to c.
    a = std::make_unique<TDclTimer>(50, true, true, [&](TComponent*) {
        fired << "a";
        a.reset();   // frees itself
        b.reset();   // and the next one
        added = std::make_unique<TDclTimer>(50, true, true, [&](TComponent*) { fired << "new"; });
    });
    b = std::make_unique<TDclTimer>(50, true, true, [&](TComponent*) { fired << "b"; });
    c = std::make_unique<TDclTimer>(50, true, true, [&](TComponent*) {
        fired << "c";
        pool->Tick();   // a tick arriving while one is dispatched is dropped
    });
    // First tick: a, then c; b is gone, the new timer does not fire yet, and c's nested Tick is
    // dropped. Second tick: c, then the new timer.
    pool->Tick();
    EXPECT_EQ(fired, QStringList({"a", "c"}));
    pool->Tick();
    EXPECT_EQ(fired, QStringList({"a", "c", "c", "new"}));

    TDclTimer* privateOwner = nullptr;
    bool senderIsTheTimer = false;
    // This timer is driven through PrivateTimer() rather than the application's pool; its handler
    // frees the timer during its own tick and still sees the timer as Sender.
    std::unique_ptr<TDclTimer> own = std::make_unique<TDclTimer>(10, false, true, [&](TComponent* Sender) {
        senderIsTheTimer = Sender && dynamic_cast<TDclTimer*>(Sender) == own.get();
        own.reset();
    });
    privateOwner = own.get();
    privateOwner->PrivateTimer()->Tick();
    EXPECT_EQ(own, nullptr);
    EXPECT_TRUE(senderIsTheTimer);
}

TEST_F(DclApp, PoolItemsCountAndStop)
{
    // A standalone pool with no owner; OnTimer gets the item's ident and a running count of its
    // firings.
    TDclTimerPool pool(nullptr, 50);
    QList<int> counters;
    pool.OnTimer = [&](TComponent*, std::uint16_t ident, std::int32_t counter) {
        EXPECT_EQ(ident, 7);
        counters << counter;
    };
    pool.Add(7, 100, nullptr);
    TDclTimerItem* item = pool.Item(7);
    // Interval 100 on a 50 step fires every second tick, so eight ticks would give four firings;
    // the limit stops the item after counter 2.
    item->RepeatLimit = 2;
    for (int i = 0; i < 8; ++i)
        pool.Tick();
    EXPECT_EQ(counters, QList<int>({1, 2}));   // disables itself on reaching the limit
    item->RepeatLimit = 0;
    item->SetEnabled(true);
    EXPECT_FALSE(item->Enabled());
    // Removing the only item stops the pool and forgets its ident.
    pool.Remove(7);
    EXPECT_FALSE(pool.Running());
    EXPECT_EQ(pool.IndexOf(7), -1);
}

TEST(IniCtrl, SettersKeepTheirRules)
{
    TDclIniCtrl ini;
    // itAuto resolves to the registry, both by default and when set explicitly.
    EXPECT_EQ(ini.EffectiveTarget(), itRegistry);
    ini.SetTarget(itIniFile);
    EXPECT_EQ(ini.EffectiveTarget(), itIniFile);
    ini.SetTarget(itAuto);
    EXPECT_EQ(ini.EffectiveTarget(), itRegistry);

    // Turning AlphaCounter on clamps the existing 40 to 26, and later values above 26 are clamped
    // too; smaller ones pass.
    ini.SetMaxEntries(40);
    ini.SetAlphaCounter(true);
    EXPECT_EQ(ini.MaxEntries(), 26);
    ini.SetMaxEntries(30);
    EXPECT_EQ(ini.MaxEntries(), 26);
    ini.SetMaxEntries(5);
    EXPECT_EQ(ini.MaxEntries(), 5);

    // A name with no extension gets .INI; a trailing dot counts as an extension, and a dot inside
    // a folder name does not.
    const struct { const char* name, *stored; } files[] = {
        {"settings", "settings.INI"}, {"settings.", "settings."}, {"a.cfg", "a.cfg"},
        {"C:\\dir.x\\name", "C:\\dir.x\\name.INI"},
    };
    for (const auto& f : files) {
        ini.SetIniFile(f.name);
        EXPECT_EQ(ini.IniFile(), f.stored);
    }
}

TEST(IniCtrl, StringProtection)
{
    TDclIniCtrl ini;
    // Every string comes back; Windows-1251 text keeps the plain scrambled form stored values
    // already have, and text beyond it (a surrogate pair, a lone half) comes back too.
    const struct { QString text; bool cp1251; } samples[] = {
        {"", true}, {"password", true}, {QStringLiteral("Пароль №1 €"), true}, {QString(QChar(0)), true},
        {QString(QChar(0x98)), true}, {QStringLiteral("aé€"), false}, {QStringLiteral("𝄞"), false},
        {QString(QChar(0xD800)) + "x", false}, {QString(QChar(0xFEFF)) + "~1:", false},
    };
    // Both built-in modes must round-trip every sample; for text Windows-1251 can hold, icmKey
    // stores the scrambled bytes read back as Windows-1251, and icmTextKey stores them through
    // EncodeText6.
    for (TDclIniCryptMode mode : {icmKey, icmTextKey}) {
        ini.CryptMode = mode;
        for (const auto& s : samples) {
            SCOPED_TRACE(testing::Message() << int(mode) << " " << s.text.toStdString());
            QString encoded, decoded;
            ini.EncodeString(s.text, encoded);
            ini.DecodeString(encoded, decoded);
            EXPECT_EQ(decoded, s.text);
            if (s.cp1251) {
                const QByteArray scrambled = ScrambleString(platform::toCp1251(s.text), ini.EncKey);
                EXPECT_EQ(encoded, mode == icmKey ? platform::fromCp1251(scrambled)
                                                  : QString::fromLatin1(EncodeText6(scrambled)));
            }
        }
    }
    QString out;
    ini.CryptMode = icmKey;
    // An empty string stays empty under icmKey, but icmTextKey still writes its prefixed form.
    ini.EncodeString("", out);
    EXPECT_EQ(out, "");
    ini.CryptMode = icmTextKey;
    ini.EncodeString("", out);
    EXPECT_EQ(out, "0:8200");
    // The text form starts with the source length and a colon: "abc" gives "3:".
    ini.EncodeString("abc", out);
    EXPECT_TRUE(out.startsWith("3:"));

    // With no handlers icmCustom passes the text through; handlers rewrite it in place, one for
    // each direction.
    ini.CryptMode = icmCustom;
    ini.EncodeString("same", out);
    EXPECT_EQ(out, "same");
    ini.OnEncodeString = [](TComponent*, QString& s) { s = s.toUpper(); };
    ini.OnDecodeString = [](TComponent*, QString& s) { s = s.toLower(); };
    ini.EncodeString("MiXed", out);
    EXPECT_EQ(out, "MIXED");
    ini.DecodeString("MiXed", out);
    EXPECT_EQ(out, "mixed");

    // Turning NetUser on fills User.
    ini.SetNetUser(true);
    EXPECT_FALSE(ini.User.isEmpty());
}
