#pragma once

#include "toolkit/tcontrol.h"

#include <functional>

class QOpenGLWidget;

// A panel that carries an OpenGL rendering context: double-buffered, 32 colour bits (8 alpha),
// 24 depth and 8 stencil bits, the compatibility profile so the legacy 1.1 pipeline and GLU work.
// The context exists from the first show of the panel's window on.
class TGLPanel : public TWinControl {
public:
    explicit TGLPanel(TComponent* owner);
    ~TGLPanel() override;

    QOpenGLWidget* GLWidget() const;
    // True once the context was created and OnGLCreate has run.
    bool HasContext() const;
    // Makes the panel's context current (with its frame buffer bound); false without a context.
    bool MakeCurrent();
    void DoneCurrent();

    // Run with the context current: after it is created, after a resize, to paint a frame.
    std::function<void()> OnGLCreate;
    std::function<void(int width, int height)> OnGLResize;
    std::function<void()> OnGLPaint;
    // Run with the context current just before it goes away.
    std::function<void()> OnGLDestroy;
};
