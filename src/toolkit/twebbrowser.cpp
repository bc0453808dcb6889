#include "toolkit/twebbrowser.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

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
        profile = new QWebEngineProfile(QStringLiteral("trv"), QCoreApplication::instance());
        profile->setPersistentStoragePath(platform::trvRoot() + QStringLiteral("/web"));
        profile->setCachePath(platform::trvRoot() + QStringLiteral("/web/cache"));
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
    view_ = new QWebEngineView(host_);
    view_->setPage(new QWebEnginePage(Profile(), view_));
    host_->layout()->addWidget(view_);
    if (!location_.isEmpty())
        view_->setUrl(QUrl(location_));
}

QString TWebBrowser::Notice() const
{
    return notice_ ? notice_->text() : QString();
}

void TWebBrowser::Navigate(const QString& url)
{
    location_ = url;
    if (view_)
        view_->setUrl(QUrl(url));
}
