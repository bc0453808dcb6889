/*
 * Hosts the OpenGL context of a TGLPanel in a private QOpenGLWidget subclass that relays Qt's
 * initializeGL, resizeGL and paintGL to the panel's OnGL callbacks and runs OnGLDestroy once for
 * each created context. Panel and widget point at each other. The panel's destructor releases the
 * context and then detaches itself, after which the widget's callbacks find no panel and fire
 * nothing.
 */
#include "daynightmap/tglpanel.h"

#include "toolkit/dispatch.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>

namespace {

class GLPanelWidget : public QOpenGLWidget {
public:
    // The format is set in the constructor, before the widget is first shown and its context is
    // created.
    explicit GLPanelWidget(TGLPanel* panel) : panel_(panel)
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
        format.setRedBufferSize(8);
        format.setGreenBufferSize(8);
        format.setBlueBufferSize(8);
        format.setAlphaBufferSize(8);
        format.setDepthBufferSize(24);
        format.setStencilBufferSize(8);
        setFormat(format);
    }

    ~GLPanelWidget() override
    {
        ReleaseContext();
        // The base class destroys the context after this part of the object is gone.
        QObject::disconnect(contextGone_);
    }

    bool created = false;
    void Detach() { panel_ = nullptr; }

    void ReleaseContext()
    {
        // Without `created` there is nothing to release; `releasing_` keeps a nested call from
        // firing OnGLDestroy a second time.
        if (!created || releasing_)
            return;
        // The context counts as there until the handler has freed what it made in it.
        releasing_ = true;
        if (panel_ && context()) {
            makeCurrent();
            Fire(panel_->OnGLDestroy);
            doneCurrent();
        }
        created = false;
        releasing_ = false;
    }

protected:
    void initializeGL() override
    {
        // The connection makes OnGLDestroy run whenever the context itself goes away, not only
        // when the widget or panel is destroyed.
        if (QOpenGLContext* c = context())
            contextGone_ = QObject::connect(c, &QOpenGLContext::aboutToBeDestroyed, this,
                                            [this] { ReleaseContext(); });
        // Set before OnGLCreate, so HasContext and MakeCurrent already succeed inside the handler.
        created = true;
        if (panel_)
            Fire(panel_->OnGLCreate);
    }

    void resizeGL(int w, int h) override
    {
        if (panel_)
            Fire(panel_->OnGLResize, w, h);
    }

    void paintGL() override
    {
        if (panel_)
            Fire(panel_->OnGLPaint);
    }

private:
    TGLPanel* panel_;
    bool releasing_ = false;
    QMetaObject::Connection contextGone_;
};

} // namespace

TGLPanel::TGLPanel(TComponent* owner) : TWinControl(owner, new GLPanelWidget(this))
{
}

TGLPanel::~TGLPanel()
{
    // The widget outlives this part of the object; its context goes while the callbacks live.
    if (auto* w = static_cast<GLPanelWidget*>(Widget())) {
        w->ReleaseContext();
        w->Detach();
    }
}

QOpenGLWidget* TGLPanel::GLWidget() const
{
    return static_cast<QOpenGLWidget*>(Widget());
}

bool TGLPanel::HasContext() const
{
    auto* w = static_cast<GLPanelWidget*>(Widget());
    return w && w->created && w->context() && w->context()->isValid();
}

bool TGLPanel::MakeCurrent()
{
    if (!HasContext())
        return false;
    GLWidget()->makeCurrent();
    return true;
}

void TGLPanel::DoneCurrent()
{
    if (HasContext())
        GLWidget()->doneCurrent();
}
