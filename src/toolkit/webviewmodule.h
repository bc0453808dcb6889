#pragma once

// What the separately built web view module (trv_webview) gives the toolkit. The browser engine
// is linked only into that module, so a program that never shows a web page never loads the
// engine, whose loading alone prepares an OpenGL context at start-up.

class QString;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;
class QObject;

struct WebViewModule {
    // The table's layout; a module built with another is refused.
    int version;
    // A profile kept in `storagePath` with its cache in `cachePath`, owned by `owner`.
    QWebEngineProfile* (*createProfile)(const QString& storagePath, const QString& cachePath, QObject* owner);
    // A view of its own page of `profile`, a child of `parent`.
    QWebEngineView* (*createView)(QWidget* parent, QWebEngineProfile* profile);
    QWidget* (*asWidget)(QWebEngineView* view);
    void (*navigate)(QWebEngineView* view, const QString& url);
};

constexpr int kWebViewModuleVersion = 1;

// The one symbol the module exports.
#define TRV_WEBVIEW_MODULE_ENTRY "trvWebViewModule"
using WebViewModuleEntry = const WebViewModule* (*)();
