/*
 * Screen, drawing and window helpers over the platform services and the application's main form;
 * none keeps state beyond the icon-name table.
 */
#include "xcs/xcswindows.h"

#include "platform/instances.h"
#include "platform/screen.h"
#include "platform/x11windows.h"
#include "toolkit/tapplication.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tform.h"

#include <QCoreApplication>
#include <QWidget>
#include <map>

TColor xcsColorAtCursor()
{
    // A display that refuses the copy, or a pointer off every monitor, gives black.
    platform::ScreenService& screen = platform::screenService();
    // Copies a one-by-one region at the pointer; a null image covers both failure cases named
    // above.
    const QImage pixel = screen.copyScreen(QRect(screen.cursorPos(), QSize(1, 1)));
    return pixel.isNull() ? clBlack : FromQColor(pixel.pixelColor(0, 0));
}

void xcsFillRect(TCanvas& canvas, const TRect& rect, TColor color)
{
    const TColor old = canvas.Brush()->Color();
    // The brush, not the pen, gives the colour for both the fill and the frame here, so it is
    // swapped in and put back afterwards.
    canvas.Brush()->SetColor(ColorToRGB(color));
    canvas.FillRect(rect);
    canvas.Brush()->SetColor(old);
}

void xcsFrameRect(TCanvas& canvas, const TRect& rect, TColor color)
{
    const TColor old = canvas.Brush()->Color();
    canvas.Brush()->SetColor(ColorToRGB(color));
    canvas.FrameRect(rect);
    canvas.Brush()->SetColor(old);
}

void xcsShowApplication()
{
    if (Application && Application->MainForm())
        Application->MainForm()->Show();
}

void xcsHideApplication()
{
    if (Application && Application->MainForm())
        Application->MainForm()->Hide();
}

bool xcsActivatePrevInstance()
{
    if (!Application || !Application->MainForm())
        return false;
    // The match is by application name and the main form's caption; without a main form nothing is
    // tried.
    return platform::instances().activateWindow(QCoreApplication::applicationName(), Application->MainForm()->Caption());
}

bool xcsSystemIcon(int index, QIcon& large, QIcon& small)
{
    // The shell's own icon numbers, by what they show.
    static const std::map<int, const char*> themeNames = {
        {0, "unknown"}, {1, "text-x-generic"}, {2, "application-x-executable"}, {3, "folder"},
        {4, "folder-open"}, {5, "media-floppy"}, {6, "media-floppy"}, {7, "drive-removable-media"},
        {8, "drive-harddisk"}, {9, "folder-remote"}, {10, "network-offline"}, {11, "media-optical"},
        {12, "drive-harddisk"}, {13, "network-workgroup"}, {15, "computer"}, {16, "printer"},
        {23, "system-search"}, {24, "help-browser"}, {27, "system-shutdown"}, {31, "user-trash"},
        {32, "user-trash-full"},
    };
    const auto it = themeNames.find(index);
    if (it == themeNames.end())
        return false;
    const QIcon icon = QIcon::fromTheme(QLatin1String(it->second));
    // A theme without the icon sets both outputs to the null icon and returns false; otherwise
    // index 3 gives "folder" as fixed 32- and 16-pixel pictures.
    large = icon.isNull() ? icon : QIcon(icon.pixmap(32, 32));
    small = icon.isNull() ? icon : QIcon(icon.pixmap(16, 16));
    return !icon.isNull();
}

void xcsSetLayeredWindowAttributes(QWidget* window, int alpha)
{
    if (window && platform::compositorRunning())
        window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}
