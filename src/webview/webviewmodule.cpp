// The web view module: the only code of the program linked against the browser engine, loaded
// by the toolkit the first time a web browser control needs a page.

#include "toolkit/webviewmodule.h"

#include <QOpenGLWidget>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

QWebEngineProfile* CreateProfile(const QString& storagePath, const QString& cachePath, QObject* owner)
{
    auto* profile = new QWebEngineProfile(QStringLiteral("trv"), owner);
    profile->setPersistentStoragePath(storagePath);
    profile->setCachePath(cachePath);
    return profile;
}

QWebEngineView* CreateView(QWidget* parent, QWebEngineProfile* profile)
{
    auto* view = new QWebEngineView(parent);
    view->setPage(new QWebEnginePage(profile, view));
    // The engine draws the page through an OpenGL child that it adds only once its renderer has
    // started, by which time the window is on the screen; Qt would then make the window again
    // for OpenGL, and the window manager would see it go and come back as another window. A
    // hidden OpenGL child added now has the window made for OpenGL before it shows.
    (new QOpenGLWidget(view))->hide();
    return view;
}

QWidget* AsWidget(QWebEngineView* view)
{
    return view;
}

void Navigate(QWebEngineView* view, const QString& url)
{
    view->setUrl(QUrl(url));
}

const WebViewModule kModule = {kWebViewModuleVersion, CreateProfile, CreateView, AsWidget, Navigate};

} // namespace

extern "C" Q_DECL_EXPORT const WebViewModule* trvWebViewModule()
{
    return &kModule;
}
