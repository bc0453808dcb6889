#include "toolkit/screencursor.h"

#include <QGuiApplication>

namespace {
TCursor g_screenCursor = crDefault;
} // namespace

QCursor CursorOf(TCursor cursor)
{
    switch (cursor) {
    case crNone: return QCursor(Qt::BlankCursor);
    case crCross: return QCursor(Qt::CrossCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crUpArrow: return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
    case crSQLWait: return QCursor(Qt::WaitCursor);
    case crDrag:
    case crMultiDrag: return QCursor(Qt::DragCopyCursor);
    case crNoDrop:
    case crNo: return QCursor(Qt::ForbiddenCursor);
    case crHSplit: return QCursor(Qt::SplitHCursor);
    case crVSplit: return QCursor(Qt::SplitVCursor);
    case crAppStart: return QCursor(Qt::BusyCursor);
    case crHelp: return QCursor(Qt::WhatsThisCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

TCursor ScreenCursor()
{
    return g_screenCursor;
}

void SetScreenCursor(TCursor cursor)
{
    if (cursor == g_screenCursor)
        return;
    // One override cursor at most, changed in place, so the program never stacks them.
    const bool had = g_screenCursor != crDefault;
    g_screenCursor = cursor;
    if (cursor == crDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (had)
        QGuiApplication::changeOverrideCursor(CursorOf(cursor));
    else
        QGuiApplication::setOverrideCursor(CursorOf(cursor));
}
