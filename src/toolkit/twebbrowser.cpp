#include "toolkit/twebbrowser.h"

#include "platform/paths.h"
#include "toolkit/webviewmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <private/qopenglcontext_p.h>

#include <unistd.h>

namespace {

const QString kModuleFile = QStringLiteral("trv_webview.so");

struct LoadedModule {
    const WebViewModule* module = nullptr;
    QString error;   // why it could not be loaded
};

// The browser engine draws through OpenGL contexts that share their resources with one context of
// the whole program. Qt would make that context with the application, and making it costs more
// than the rest of a start-up; it is made here instead, before the engine is loaded, for a
// program that needs a web page. Made once; gone before the display connection is closed.
bool ShareOneOpenGLContext()
{
    if (qt_gl_global_share_context())
        return true;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        QOpenGLContext* shared = qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
    return true;
}

// The module beside the program, one folder up (where a test or benchmark program in a
// subfolder of the build folder finds it), or where it is installed (lib/trv/ beside the
// program's bin/); loaded once, kept to the end of the process.
QString ModulePath()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList places = {QStringLiteral("."), QStringLiteral(".."), QStringLiteral(TRV_INSTALLED_MODULES)};
    for (const QString& place : places) {
        const QString path = QDir::cleanPath(programFolder.filePath(place + QLatin1Char('/') + kModuleFile));
        if (QFileInfo::exists(path))
            return path;
    }
    return programFolder.filePath(kModuleFile);   // named in the error when it is nowhere
}

const LoadedModule& WebView()
{
    static const LoadedModule loaded = [] {
        LoadedModule result;
        const QString path = ModulePath();
        if (!ShareOneOpenGLContext()) {
            result.error = QStringLiteral("нет контекста OpenGL");
            return result;
        }
        QLibrary library(path);
        const auto entry = reinterpret_cast<WebViewModuleEntry>(library.resolve(TRV_WEBVIEW_MODULE_ENTRY));
        if (!entry) {
            result.error = library.errorString();
            return result;
        }
        const WebViewModule* module = entry();
        if (!module || module->version != kWebViewModuleVersion) {
            result.error = path + QStringLiteral(": другая версия модуля");
            return result;
        }
        result.module = module;
        return result;
    }();
    return loaded;
}

} // namespace

class WebBrowserHost : public QWidget {
public:
    explicit WebBrowserHost(TWebBrowser* browser) : browser_(browser)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    void Detach() { browser_ = nullptr; }

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        if (browser_)
            browser_->CreateView();
    }

private:
    TWebBrowser* browser_;
};

TWebBrowser::TWebBrowser(TComponent* owner) : TWinControl(owner, new WebBrowserHost(this))
{
    host_ = static_cast<WebBrowserHost*>(Widget());
}

QWebEngineProfile* TWebBrowser::Profile()
{
    static QWebEngineProfile* profile = nullptr;
    if (!profile) {
        const WebViewModule* module = WebView().module;
        if (!module)
            return nullptr;
        profile = module->createProfile(platform::trvRoot() + QStringLiteral("/web"),
                                        platform::trvRoot() + QStringLiteral("/web/cache"),
                                        QCoreApplication::instance());
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { profile = nullptr; });
    }
    return profile;
}

QString TWebBrowser::EngineUnavailableReason()
{
    const bool sandboxOff = !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
    if (geteuid() == 0 && !sandboxOff)
        return QStringLiteral("Просмотр веб-страниц недоступен: программа запущена от имени root.");
    if (const QString error = WebView().error; !error.isEmpty())
        return QStringLiteral("Просмотр веб-страниц недоступен: модуль просмотра не загружен (%1).").arg(error);
    return {};
}

void TWebBrowser::CreateView()
{
    if (view_ || notice_)
        return;
    if (const QString reason = EngineUnavailableReason(); !reason.isEmpty()) {
        notice_ = new QLabel(reason, host_);
        notice_->setAlignment(Qt::AlignCenter);
        notice_->setWordWrap(true);
        host_->layout()->addWidget(notice_);
        return;
    }
    const WebViewModule* module = WebView().module;
    view_ = module->createView(host_, Profile());
    host_->layout()->addWidget(module->asWidget(view_));
    if (!location_.isEmpty())
        module->navigate(view_, location_);
}

QString TWebBrowser::Notice() const
{
    return notice_ ? notice_->text() : QString();
}

void TWebBrowser::Navigate(const QString& url)
{
    NavigateWithoutStarting(url);
    CreateView();   // a first start loads the address kept
}

void TWebBrowser::NavigateWithoutStarting(const QString& url)
{
    location_ = url;
    if (view_)
        WebView().module->navigate(view_, url);
}
