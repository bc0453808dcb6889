#pragma once

#include "toolkit/tcontrol.h"

#include <QString>

class QWebEngineProfile;
class QWebEngineView;
class WebBrowserHost;

// A web view that navigates to an address. The browser engine is loaded and started when the
// control is first shown or first asked for a page, so a program that does neither never loads
// the engine.
class TWebBrowser : public TWinControl {
public:
    explicit TWebBrowser(TComponent* owner);
    // Loads the page, shown or not: the engine starts for it when it has not yet.
    void Navigate(const QString& url);
    // Loads the page when the engine runs; else only keeps the address for the first showing.
    void NavigateWithoutStarting(const QString& url);
    // The address last navigated to.
    QString LocationURL() const { return location_; }
    // The view, once the engine has started; else nullptr.
    QWebEngineView* View() const { return view_; }
    // The text shown instead of a page when the engine cannot start; empty otherwise.
    QString Notice() const;

    // The one profile every browser of the program shares, kept under the drive root.
    static QWebEngineProfile* Profile();
    // The browser engine ends the whole process when it starts as root with its sandbox on, so
    // it is not started then; nor when its module cannot be loaded. An empty text when it can
    // start, else why not.
    static QString EngineUnavailableReason();

private:
    friend class WebBrowserHost;
    void CreateView();

    WebBrowserHost* host_;
    QWebEngineView* view_ = nullptr;   // made by the web view module
    class QLabel* notice_ = nullptr;   // stands in for the view when the engine cannot start
    QString location_;
};
