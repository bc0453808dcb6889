/*
 * Provides the one application object, which DclApplication creates on first use and
 * FreeDclApplication destroys. Outside design mode, construction opens a named mutex named after
 * the upper-cased program file name to see whether another instance is running. It also creates
 * the timer pool and the ini control with the application as owner. Switching themes notifies each
 * visible form, by broadcast and by messages down its windowed controls. Timers come from a fixed
 * set of slots as idents from 0xFD01 upward.
 */
#include "dcl/dclapplication.h"

#include "dcl/dclmessages.h"
#include "dcl/dclstrings.h"
#include "dcl/sysqueries.h"
#include "platform/namedmutex.h"
#include "platform/themes.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <algorithm>

namespace {

QString FileNamePart(const QString& path)
{
    // Both kinds of slash count, and a path with neither gives cut -1, so the whole path is kept.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

std::unique_ptr<TDclApplication>& Instance()
{
    static std::unique_ptr<TDclApplication> instance;
    return instance;
}

} // namespace

TDclApplication::TDclApplication()
{
    SetLogName({});
    if (!(ComponentState() & csDesigning)) {
        mutex_ = std::make_unique<platform::NamedMutex>(FileNamePart(GetProgramFileName().toUpper()));
        alreadyRunning_ = mutex_->valid() && mutex_->alreadyExisted();
    }
    timerPool_ = new TDclTimerPool(this, 50);
    editOptions_ = 1;
    iniCtrl_ = new TDclIniCtrl(this);
}

TDclApplication::~TDclApplication() = default;

void TDclApplication::SetEditOptions(std::uint8_t value)
{
    if (editOptions_ == value)
        return;
    editOptions_ = value;
    if (OnEditOptionsChange)
        OnEditOptionsChange();
}

void TDclApplication::SetLogName(const QString& name)
{
    QString n = name;
    if (IsBlankString(n))
        n = ChangeFileExtension(GetProgramFileName(), QStringLiteral(".LOG"));
    else if (IsBlankString(FileExtension(n)))
        n += QStringLiteral(".LOG");
    // "trace" becomes "trace.LOG", and a blank name becomes the program file name with ".LOG". In
    // any mode other than ppFixed, only the file name is kept, under the prefix path.
    logName_ = LogFolderMode == ppFixed ? n : GetPrefixPath(LogFolderMode, true) + FileNamePart(n);
}

bool TDclApplication::ThemesAvailable() const
{
    platform::ThemeService& themes = platform::themeService();
    return themes.libraryLoaded() && themes.themeActive();
}

void TDclApplication::SwitchThemes(bool value)
{
    // Enabling is refused while themes are unavailable. In design mode, or without the theme
    // library, the flag is still stored but nothing is sent.
    if (value == themesEnabled_ || (value && !ThemesAvailable()))
        return;
    themesEnabled_ = value;
    platform::ThemeService& themes = platform::themeService();
    if ((ComponentState() & csDesigning) || !themes.libraryLoaded())
        return;
    themes.setAppProperties(value ? 3 : 0);
    RefreshThemes();
}

namespace {

void SendThemeChangedDepthFirst(TWinControl* control)
{
    const std::vector<TControl*> children = control->Controls();   // a handler may add or remove some
    for (TControl* child : children) {
        // Checking the current list skips children removed by an earlier handler. Children added
        // meanwhile are not visited.
        const std::vector<TControl*>& now = control->Controls();
        if (std::find(now.begin(), now.end(), child) == now.end())
            continue;
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
            windowed->Perform(WM_THEMECHANGED);
            SendThemeChangedDepthFirst(windowed);
        }
    }
}

} // namespace

void TDclApplication::RefreshThemes()
{
    if (!Application)
        return;
    const std::vector<TForm*> forms = Application->Forms();   // a handler may free a form
    for (TForm* form : forms) {
        const std::vector<TForm*>& now = Application->Forms();
        if (std::find(now.begin(), now.end(), form) == now.end() || !form->Visible())
            continue;
        TMessage notice{CM_DCLTHEMECHANGED, 0, 0, 0};   // a broadcast reaches graphic controls too
        // Each form gets the broadcast first, then its windowed descendants depth-first, and the
        // form itself last.
        form->Broadcast(notice);
        SendThemeChangedDepthFirst(form);
        form->Perform(WM_THEMECHANGED);
    }
}

TBitmap* TDclApplication::PatternBitmap(TColor color)
{
    // The first call makes the bitmap whatever the colour, "no colour" included.
    if (pattern_ && color == patternColor_)
        return pattern_.get();
    if (!pattern_)
        pattern_ = std::make_unique<TBitmap>(8, 8);
    TCanvas* canvas = pattern_->Canvas();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2 == 1)
                canvas->SetPixel(x, y, color);
    patternColor_ = color;
    return pattern_.get();
}

std::uint16_t TDclApplication::AddTimer(int interval, TDclTimerCallback callback)
{
    const auto free = std::find(slots_.begin(), slots_.end(), false);
    if (free == slots_.end())
        return 0;
    // Slot index 0 gives ident 0xFD01. If the pool refuses the timer, the slot stays free and 0 is
    // returned.
    const int slot = int(free - slots_.begin()) + 1;
    const std::uint16_t ident = std::uint16_t(0xFD00 + slot);
    if (timerPool_->Add(ident, interval, std::move(callback)) == -1)
        return 0;
    *free = true;
    return ident;
}

void TDclApplication::RemoveTimer(std::uint16_t ident)
{
    // Only the application's own idents: anything else would free a slot it never gave out.
    if (ident <= 0xFD00 || ident > 0xFD00 + slots_.size())
        return;
    timerPool_->Remove(ident);
    // Ident 0xFD01 maps back to slot index 0.
    slots_[ident - 0xFD01] = false;
}

TDclTimerItem* TDclApplication::TimerItem(std::uint16_t ident) const
{
    return timerPool_->Item(ident);
}

TDclApplication* DclApplication()
{
    auto& instance = Instance();
    // The object is created on the first call and lives until FreeDclApplication.
    if (!instance)
        instance = std::make_unique<TDclApplication>();
    return instance.get();
}

void FreeDclApplication()
{
    Instance().reset();
}
