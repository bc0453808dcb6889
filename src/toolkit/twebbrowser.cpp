#include "toolkit/twebbrowser.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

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

void TWebBrowser::CreateView()
{
    if (view_)
        return;
    view_ = new QWebEngineView(host_);
    view_->setPage(new QWebEnginePage(Profile(), view_));
    host_->layout()->addWidget(view_);
    if (!location_.isEmpty())
        view_->setUrl(QUrl(location_));
}

void TWebBrowser::Navigate(const QString& url)
{
    location_ = url;
    if (view_)
        view_->setUrl(QUrl(url));
}
