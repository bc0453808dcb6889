#include "support/waitfor.h"

#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"
#include "toolkit/twebbrowser.h"

#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

// This program is not linked against the browser engine: the control loads it from its module
// when first shown, and the engine then shows the page kept before.
TEST(WebBrowser, LoadsTheEngineWhenFirstShownAndShowsThePageKeptBefore)
{
    TApplication app;
    auto* form = new TForm(&app);
    form->SetBounds(0, 0, 400, 300);
    auto* browser = CreateControl<TWebBrowser>(form, form, "WebBrowser1");
    browser->SetAlign(alClient);
    const QString page = QStringLiteral("data:text/html,<title>TRV page</title>");
    browser->NavigateWithoutStarting(page);
    EXPECT_EQ(browser->View(), nullptr);

    form->Show();
    ASSERT_NE(browser->View(), nullptr) << browser->Notice().toStdString();
    EXPECT_EQ(browser->Notice(), QString());
    EXPECT_EQ(browser->LocationURL(), page);
    const QObject* view = reinterpret_cast<QObject*>(browser->View());
    EXPECT_TRUE(waitFor([&] { return view->property("title").toString() == QStringLiteral("TRV page"); }, 30000))
        << view->property("title").toString().toStdString();

    browser->Navigate(QStringLiteral("data:text/html,<title>Second</title>"));
    EXPECT_TRUE(waitFor([&] { return view->property("title").toString() == QStringLiteral("Second"); }, 30000));
    form->Hide();
}

// A page asked for does not wait for the control to show: the engine starts and loads it.
TEST(WebBrowser, APageAskedForLoadsWhileTheControlWasNeverShown)
{
    TApplication app;
    auto* form = new TForm(&app);
    auto* browser = CreateControl<TWebBrowser>(form, form, "WebBrowser1");
    browser->Navigate(QStringLiteral("data:text/html,<title>Hidden page</title>"));
    ASSERT_NE(browser->View(), nullptr) << browser->Notice().toStdString();
    const QObject* view = reinterpret_cast<QObject*>(browser->View());
    EXPECT_TRUE(waitFor([&] { return view->property("title").toString() == QStringLiteral("Hidden page"); }, 30000))
        << view->property("title").toString().toStdString();
    EXPECT_FALSE(form->Visible());
}
