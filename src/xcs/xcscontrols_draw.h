#pragma once

#include "toolkit/tcanvas.h"

#include <QObject>
#include <functional>

class QPainter;
class QWidget;

// Paints after a widget's own painting, on top of it, so a control can add a border, a button
// or a caption to what its widget draws.
class XcsPaintOver : public QObject {
public:
    XcsPaintOver(QWidget* widget, std::function<void(QPainter& painter)> paint);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QPainter&)> paint_;
    bool inside_ = false;
};

enum class XcsArrow { Up, Down, Left, Right };

// A filled arrow centred in the rectangle, in the button-text colour (grey when disabled).
void xcsDrawArrow(TCanvas& canvas, const TRect& rect, XcsArrow arrow, bool enabled = true);

// A scroll-bar arrow button: button face, raised edge (a flat shadow frame while pushed, the
// arrow then one pixel lower and to the right).
void xcsDrawScrollButton(TCanvas& canvas, const TRect& rect, XcsArrow arrow, bool pushed, bool enabled = true);

// The three-pixel flat border inside `rect`: with the focus look a sunken outer edge, else a
// frame in `frameColor`; then a frame in `frameColor`; then a frame in the window colour.
void xcsDrawFlatBorder(TCanvas& canvas, TRect rect, bool focusLook, TColor frameColor);
