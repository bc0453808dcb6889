#include "xcs/xcsclasses.h"

#include "toolkit/classes.h"
#include "xcs/xcsmonitors.h"
#include "xcs/xcsthreadcomponents.h"

void xcsRegisterComponentClasses()
{
    RegisterClass<TxcsThreadComponent>(QStringLiteral("TxcsThreadComponent"));
    RegisterClass<TxcsThreadTimer>(QStringLiteral("TxcsThreadTimer"));
    RegisterClass<TxcsFolderMonitor>(QStringLiteral("TxcsFolderMonitor"));
    RegisterClass<TxcsRegistryMonitor>(QStringLiteral("TxcsRegistryMonitor"));
}
