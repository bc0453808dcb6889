/*
 * Keeps at most one application-wide override cursor chosen by number. g_screenCursor holds the
 * current number, with 0 meaning none is set. SetScreenCursor chooses between setting, changing
 * and restoring Qt's override so that only one entry from here is ever on the override stack.
 */
#include "toolkit/screencursor.h"

#include <QGuiApplication>

namespace {
int g_screenCursor = 0;
} // namespace

QCursor CursorOfNumber(int cursor)
{
    // Several numbers share a shape: -11 and -17 both give the wait cursor, and unmapped numbers
    // give the arrow.
    switch (cursor) {
    case -1: return QCursor(Qt::BlankCursor);
    case -3: return QCursor(Qt::CrossCursor);
    case -4: return QCursor(Qt::IBeamCursor);
    case -6: return QCursor(Qt::SizeBDiagCursor);
    case -7: return QCursor(Qt::SizeVerCursor);
    case -8: return QCursor(Qt::SizeFDiagCursor);
    case -9: return QCursor(Qt::SizeHorCursor);
    case -10: return QCursor(Qt::UpArrowCursor);
    case -11:
    case -17: return QCursor(Qt::WaitCursor);
    case -12:
    case -16: return QCursor(Qt::DragCopyCursor);
    case -13:
    case -18: return QCursor(Qt::ForbiddenCursor);
    case -14: return QCursor(Qt::SplitHCursor);
    case -15: return QCursor(Qt::SplitVCursor);
    case -19: return QCursor(Qt::BusyCursor);
    case -20: return QCursor(Qt::WhatsThisCursor);
    case -21: return QCursor(Qt::PointingHandCursor);
    case -22: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

int ScreenCursor()
{
    return g_screenCursor;
}

void SetScreenCursor(int cursor)
{
    if (cursor == g_screenCursor)
        return;
    // One override cursor at most, changed in place, so the program never stacks them.
    const bool had = g_screenCursor != 0;
    g_screenCursor = cursor;
    // Going back to 0 pops the one override that setOverrideCursor pushed.
    if (cursor == 0)
        QGuiApplication::restoreOverrideCursor();
    else if (had)
        QGuiApplication::changeOverrideCursor(CursorOfNumber(cursor));
    else
        QGuiApplication::setOverrideCursor(CursorOfNumber(cursor));
}
