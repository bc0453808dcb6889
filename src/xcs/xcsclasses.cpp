/*
 * Registers fifteen of the library's component classes with the toolkit's class registry, each
 * under its own class name, so they can be created by name. Unlike xcsRegisterControlClasses, it
 * keeps no call counter, so every call goes through all fifteen RegisterClass calls again.
 */
#include "xcs/xcsclasses.h"

#include "toolkit/classes.h"
#include "xcs/xcsautorun.h"
#include "xcs/xcscolorpicker.h"
#include "xcs/xcsfileassociation.h"
#include "xcs/xcsfileoperation.h"
#include "xcs/xcsfilestorage.h"
#include "xcs/xcsmonitors.h"
#include "xcs/xcsoneinstance.h"
#include "xcs/xcsshutdown.h"
#include "xcs/xcsstartbutton.h"
#include "xcs/xcsthreadcomponents.h"
#include "xcs/xcstrayicon.h"
#include "xcs/xcswav.h"
#include "xcs/xcswndprochook.h"

void xcsRegisterComponentClasses()
{
    // The string must match the class name exactly; renaming a class means changing both the
    // template argument and the string.
    RegisterClass<TxcsThreadComponent>(QStringLiteral("TxcsThreadComponent"));
    RegisterClass<TxcsThreadTimer>(QStringLiteral("TxcsThreadTimer"));
    RegisterClass<TxcsWndProcHook>(QStringLiteral("TxcsWndProcHook"));
    RegisterClass<TxcsFileOperation>(QStringLiteral("TxcsFileOperation"));
    RegisterClass<TxcsFileAssociation>(QStringLiteral("TxcsFileAssociation"));
    RegisterClass<TxcsFileStorage>(QStringLiteral("TxcsFileStorage"));
    RegisterClass<TxcsStartButtonProperties>(QStringLiteral("TxcsStartButtonProperties"));
    RegisterClass<TxcsColorPicker>(QStringLiteral("TxcsColorPicker"));
    RegisterClass<TxcsTrayIcon>(QStringLiteral("TxcsTrayIcon"));
    RegisterClass<TxcsOneInstance>(QStringLiteral("TxcsOneInstance"));
    RegisterClass<TxcsAutoRun>(QStringLiteral("TxcsAutoRun"));
    RegisterClass<TxcsShutdown>(QStringLiteral("TxcsShutdown"));
    RegisterClass<TxcsWav>(QStringLiteral("TxcsWav"));
    RegisterClass<TxcsFolderMonitor>(QStringLiteral("TxcsFolderMonitor"));
    RegisterClass<TxcsRegistryMonitor>(QStringLiteral("TxcsRegistryMonitor"));
}
