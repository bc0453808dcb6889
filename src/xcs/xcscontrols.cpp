/*
 * Registers the library's control classes with the toolkit's class registry by name. It also
 * registers TPanel and TUpDown, which the date panel is built from. A static atomic counter lets
 * only the first call do the work.
 */
#include "xcs/xcscontrols.h"

#include "toolkit/classes.h"
#include "toolkit/extctrls.h"
#include "toolkit/updown.h"
#include "xcs/xcscontrols_combobox.h"
#include "xcs/xcscontrols_datepanel.h"
#include "xcs/xcscontrols_edit.h"
#include "xcs/xcscontrols_groupbox.h"
#include "xcs/xcscontrols_image.h"
#include "xcs/xcscontrols_imagelistbox.h"
#include "xcs/xcscontrols_scrollbar.h"

#include <atomic>

void xcsRegisterControlClasses()
{
    // The counter is atomic, so two calls cannot both read 0. Fetch-and-increment means only the
    // call that sees 0 registers; every later call returns at once and leaves the counter growing.
    static std::atomic<int> starts{0};
    if (starts++ != 0)
        return;
    RegisterClass<TxcsCustomEdit>(QStringLiteral("TxcsCustomEdit"));
    RegisterClass<TxcsEdit>(QStringLiteral("TxcsEdit"));
    RegisterClass<TxcsCustomComboBox>(QStringLiteral("TxcsCustomComboBox"));
    RegisterClass<TxcsComboBox>(QStringLiteral("TxcsComboBox"));
    RegisterClass<TxcsCustomImageListBox>(QStringLiteral("TxcsCustomImageListBox"));
    RegisterClass<TxcsImageListBox>(QStringLiteral("TxcsImageListBox"));
    RegisterClass<TxcsCustomImage>(QStringLiteral("TxcsCustomImage"));
    RegisterClass<TxcsImage>(QStringLiteral("TxcsImage"));
    RegisterClass<TxcsCustomGroupBox>(QStringLiteral("TxcsCustomGroupBox"));
    RegisterClass<TxcsGroupBox>(QStringLiteral("TxcsGroupBox"));
    RegisterClass<TxcsCustomScrollBar>(QStringLiteral("TxcsCustomScrollBar"));
    RegisterClass<TxcsScrollBar>(QStringLiteral("TxcsScrollBar"));
    RegisterClass<TxcsCustomDatePanel>(QStringLiteral("TxcsCustomDatePanel"));
    RegisterClass<TxcsDatePanel>(QStringLiteral("TxcsDatePanel"));
    RegisterClass<TPanel>(QStringLiteral("TPanel"));
    RegisterClass<TUpDown>(QStringLiteral("TUpDown"));
}
