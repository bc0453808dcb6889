#include "daynightmap/tglpanel.h"

#include "support/recordingresponder.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// What a panel's owner made in the context can still be freed when the context goes: the
// destroy handler can make it current and finds its objects alive.
TEST(GLPanel, DestroyHandlerRunsWhileTheContextIsStillUsable)
{
    Responder().Clear();
    auto app = std::make_unique<TApplication>();
    TForm* form = new TForm(app.get());
    TGLPanel* panel = CreateControl<TGLPanel>(form, form, "Panel1");
    panel->SetAlign(alClient);
    GLuint texture = 0;
    panel->OnGLCreate = [&] {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
    };
    bool madeCurrent = false;
    bool textureAlive = false;
    panel->OnGLDestroy = [&] {
        madeCurrent = panel->MakeCurrent();
        textureAlive = glIsTexture(texture) == GL_TRUE;
        glDeleteTextures(1, &texture);
    };
    form->SetBounds(0, 0, 200, 100);
    form->Show();
    QElapsedTimer waited;
    waited.start();
    while (!panel->HasContext() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(panel->HasContext()) << "the panel got no rendering context";
    ASSERT_NE(texture, 0u);

    delete panel;
    EXPECT_TRUE(madeCurrent);
    EXPECT_TRUE(textureAlive);
    app.reset();
}

} // namespace
