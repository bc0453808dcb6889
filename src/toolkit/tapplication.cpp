/*
 * Implements the objects behind the global Application and Screen pointers. The constructor
 * publishes both, sets up fonts, focus tracking, the icon and hints, and routes platform notices
 * to message boxes; the destructor deletes the owned forms. Forms register in creation order and
 * the first becomes main; Run shows it and enters Qt's loop. Exceptions reach the operator through
 * HandleCurrentException, HandleException and ShowException.
 */
#include "toolkit/tapplication.h"

#include "platform/notices.h"
#include "platform/screen.h"
#include "toolkit/classicfonts.h"
#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/focustracker_p.h"
#include "toolkit/hinttimer_p.h"
#include "toolkit/sysutils.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QIcon>
#include <QPixmap>

#include <new>

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {
TScreen g_screen;
}

void HandleCurrentException()
{
    try {
        // Rethrowing the exception being handled lets one set of catch clauses sort it, so this
        // must be called from inside a catch block. Without an Application, nothing is shown.
        throw;
    } catch (const std::exception& e) {
        if (Application)
            Application->HandleException(e);
    } catch (...) {
        if (Application)
            Application->ShowException(QStringLiteral("Неизвестная ошибка"));
    }
}

namespace {

// Qt's own texts (file dialogs, box buttons, the overwrite question) read as a Russian system's.
void LoadQtTranslations()
{
    static bool loaded = false;
    // Without a QApplication the flag stays unset, so a later call, once one exists, can still
    // load the texts.
    if (loaded || !qApp)
        return;
    loaded = true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

TApplication::TApplication()
{
    Application = this;
    Screen = &g_screen;
    // With this off, closing windows alone does not end the message loop.
    if (qApp)
        qApp->setQuitOnLastWindowClosed(false);
    SubstituteClassicFonts();
    UseInstalledDefaultFamily();
    FocusTracker::Install();
    icon_ = ApplicationIconImage();
    if (qApp) {
        // A desktop that shows the window's icon larger takes a larger drawing than the 32-pixel one.
        QIcon windowIcon(QPixmap::fromImage(icon_));
        for (int size : {48, 64, 128})
            windowIcon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
        QApplication::setWindowIcon(windowIcon);
    }
    hints_ = std::make_unique<HintTimer>();
    // What the desktop's programs report later, or what a service cannot return, reaches the
    // operator as a message.
    platform::setNoticeSink([](const QString& text) { Dispatch([&] { ShowMessage(text); }); });
}

TApplication::~TApplication()
{
    hints_.reset();
    // Forms are owned components; they go with the application, last created first.
    while (!Components().empty())
        delete Components().back();
    // If another application object has since taken the globals, it keeps them and the notice
    // sink.
    if (Application == this) {
        Application = nullptr;
        platform::setNoticeSink({});
    }
}

void TApplication::Initialize()
{
    FocusTracker::Install();
    LoadQtTranslations();
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
}

void TApplication::Register(TForm* form)
{
    forms_.push_back(form);
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::FormGone(TForm* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (mainForm_ == form)
        mainForm_ = nullptr;
    if (activeForm_ == form)
        activeForm_ = nullptr;
}

void TApplication::Run()
{
    if (mainForm_ && showMainForm_)
        mainForm_->Show();
    // QCoreApplication::exit does nothing while no loop runs, so a Terminate called before Run is
    // honoured here by skipping the loop.
    if (!terminated_)
        QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags)
{
    return dialogs::MessageBox(text, caption, flags);
}

void TApplication::HandleException(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        ShowException(own->Message());
    else if (dynamic_cast<const std::bad_alloc*>(&e))
        ShowException(QStringLiteral("Недостаточно памяти"));
    else   // the library's own words, which are English
        ShowException(QStringLiteral("Внутренняя ошибка программы: ") + QString::fromUtf8(e.what()));
}

void TApplication::ShowException(const QString& message)
{
    QString text = message;
    // A message ending in a letter or digit gets a full stop. One ending in '.', '!' or ',' keeps
    // its ending, since those code points are not above '.'.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    dialogs::MessageBox(text, title_, MB_OK | MB_ICONERROR);
}

void TApplication::FormActivated(TForm* form)
{
    // A program that is ending, or a window that is hidden, takes no activation.
    if (form == activeForm_ || terminated_ || (form && !form->Visible()))
        return;
    TForm* old = activeForm_;
    // The new form is recorded before either handler runs, so both see it as ActiveForm. A null
    // form only deactivates the old one.
    activeForm_ = form;
    if (old)
        old->DoDeactivate();
    if (form)
        form->DoActivate();
}

void TApplication::SetHintPause(int ms)
{
    hintPause_ = ms;
}

void TApplication::SetHintHidePause(int ms)
{
    hintHidePause_ = ms;
}

void TApplication::SetHintShortPause(int ms)
{
    hintShortPause_ = ms;
}

// ---------------------------------------------------------------- TScreen

namespace {

// The primary monitor's rectangle; empty without a monitor.
QRect PrimaryMonitor()
{
    const std::vector<QRect> monitors = platform::screenService().monitors();
    return monitors.empty() ? QRect() : monitors.front();
}

} // namespace

int TScreen::Width() const
{
    return PrimaryMonitor().width();
}

int TScreen::Height() const
{
    return PrimaryMonitor().height();
}

int TScreen::PixelsPerInch() const
{
    // The platform's fractional density rounds half to even, so 96.5 gives 96 and 97.5 gives 98.
    return int(Round(platform::screenService().pixelsPerInch()));
}
