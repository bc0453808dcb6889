#pragma once

#include <QByteArray>
#include <QtGlobal>

// The windows go to the X display where there is one, to the offscreen platform elsewhere,
// unless a platform is chosen already; called before the application object is made.
inline void ChooseDisplayPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
}
