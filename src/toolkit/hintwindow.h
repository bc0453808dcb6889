#pragma once

#include "toolkit/tcanvas.h"
#include "toolkit/tcontrol.h"

#include <functional>

// The window a hint is shown in: never activated, transparent to the mouse, and drawn into its
// own picture, which the window then shows. Subclasses replace the sizing, showing and painting.
class THintWindow : public TWinControl {
public:
    explicit THintWindow(TComponent* owner);
    ~THintWindow() override;

    // The window's size for a hint text, wrapped at `maxWidth`.
    virtual TRect CalcHintRect(int maxWidth, const QString& hint, void* data);
    // Shows the hint with its window at `rect` (desktop coordinates).
    virtual void ActivateHint(const TRect& rect, const QString& hint);
    virtual void ActivateHintData(const TRect& rect, const QString& hint, void* data)
    {
        (void)data;
        ActivateHint(rect, hint);
    }
    // Draws the hint into Canvas(); runs before the window shows its picture.
    virtual void Paint();
    // Hides the window.
    void ReleaseHandle();
    bool Showing() const;

    // The canvas of the window's own picture, sized to the window.
    TCanvas* Canvas() { return surface_.Canvas(); }
    TBitmap& Surface() { return surface_; }
    // Translucent windows keep the alpha of their picture (where a compositor blends them).
    void SetTranslucent(bool translucent);
    bool Translucent() const { return translucent_; }
    // Paints now and shows the new picture.
    void Refresh();
    // Places the window without showing it.
    void SetWindowBounds(const TRect& rect);
    // Shows the window above the others, without taking the activation.
    void ShowNoActivate();

private:
    friend class HintWidget;
    void PaintSurface();
    TBitmap surface_;
    bool translucent_ = false;
};

// A hint window class the application can create: an identity and a factory.
struct THintWindowClass {
    const void* id = nullptr;
    std::function<THintWindow*(TComponent* owner)> create;
    bool operator==(const THintWindowClass& other) const { return id == other.id; }
};

template <class T>
THintWindowClass HintWindowClassOf()
{
    static const char identity = 0;
    return THintWindowClass{&identity, [](TComponent* owner) -> THintWindow* { return new T(owner); }};
}

// The hint text before "|" (the whole text without one).
QString GetShortHint(const QString& hint);
