#pragma once

#include "dcl/dclinictrl.h"
#include "dcl/dcltimers.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tcomponent.h"

#include <array>
#include <functional>
#include <memory>

namespace platform { class NamedMutex; }

// What all controls of the library share: the already-running check, the log name, the theme
// switch, option bytes, the 8 x 8 pattern bitmap and the timer pool.
class TDclApplication : public TComponent {
public:
    TDclApplication();
    ~TDclApplication() override;

    std::uint8_t DrawOptions = 0x36;   // bit 0 read by the painting routines
    std::uint8_t EditOptions() const { return editOptions_; }
    void SetEditOptions(std::uint8_t value);
    std::function<void()> OnEditOptionsChange;

    TDclTimerPool* TimerPool() const { return timerPool_; }
    TDclIniCtrl* IniCtrl() const { return iniCtrl_; }

    TDclPathPrefix LogFolderMode = ppProgram;
    const QString& LogName() const { return logName_; }
    void SetLogName(const QString& name);

    bool AlreadyRunning() const { return alreadyRunning_; }

    bool ThemesAvailable() const;
    bool ThemesEnabled() const { return themesEnabled_ && ThemesAvailable(); }
    bool ThemesSwitch() const { return themesEnabled_; }
    void SetThemesSwitch(bool value) { themesEnabled_ = value; }
    void SwitchThemes(bool value);
    // Tells the visible forms and their windowed controls that the theme changed.
    virtual void RefreshThemes();

    // The cached checker pattern: pixels with x + y odd in the colour, the others white.
    TBitmap* PatternBitmap(TColor color);

    // Pool slots 0xFD01..0xFDFA; 0 when none is free or the pool refused.
    std::uint16_t AddTimer(int interval, TDclTimerCallback callback);
    void RemoveTimer(std::uint16_t ident);
    TDclTimerItem* TimerItem(std::uint16_t ident) const;

private:
    std::uint8_t editOptions_ = 1;
    TDclTimerPool* timerPool_ = nullptr;
    TDclIniCtrl* iniCtrl_ = nullptr;
    std::unique_ptr<TBitmap> pattern_;
    TColor patternColor_ = clNone;
    QString logName_;
    std::unique_ptr<platform::NamedMutex> mutex_;
    bool alreadyRunning_ = false;
    bool themesEnabled_ = true;
    std::array<bool, 250> slots_{};
};

// The library's one application object, made on first use.
TDclApplication* DclApplication();
// Frees it (the library's finish); the next use makes a new one.
void FreeDclApplication();
