#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class TImage;

// How far a picture may be dragged inside its parent: the least Left and Top it may take
// (0 where it is not larger than the parent that way), and whether it may be dragged at all.
struct PanLimits {
    int x = 0, y = 0;
    bool drag = false;
};
PanLimits PanLimitsFor(QSize parent, QSize picture);

// The step (dx, dy) a drag may take from the picture's Left and Top without leaving a gap at
// any edge of its parent.
QPoint ClampedPanStep(QPoint topLeft, QPoint step, const PanLimits& limits);

// Double-click zoom and drag-to-pan for a picture filling its parent: a double click releases
// it and grows it, another fills the parent again; while grown it can be dragged. The main
// window's picture and the callsign map share it.
class PicturePan {
public:
    struct Growth {
        int addWidth = 0, addHeight = 0;   // pixels added to each side
        int scale = 1;                     // or a factor for both
    };
    PicturePan(TImage* picture, Growth growth);

    void DblClick();
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();

    static QString HintFor(bool fillsParent);

private:
    TImage* picture_;
    Growth growth_;
    bool dragging_ = false;
    QPoint press_;
    PanLimits limits_;
};
