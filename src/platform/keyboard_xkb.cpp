/*
 * Implements Keyboard on the X server through XKB. The shared display is looked up once and kept
 * only if it supports XKB; without it, every method forwards to an in-memory MemoryKeyboard.
 * Layouts come from matching each XKB group to a layout name taken from the keymap's symbols
 * string, falling back to the group names. loadLayout locks the first matching group or, for
 * Russian with no such group, sets ownRussian_. activeLayout then reports Russian for as long as
 * ownRussian_ stays set.
 */
#include "platform/keyboard_xkb.h"

#include "platform/xkblayouts.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XKBstr.h>

namespace platform {
namespace {

QString atomName(Display* display, Atom atom)
{
    // Atom 0 has no name, so the result is empty. A null from XGetAtomName also gives an empty
    // string and is not freed.
    if (atom == 0)
        return {};
    char* name = XGetAtomName(display, atom);
    const QString result = QString::fromUtf8(name);
    if (name)
        XFree(name);
    return result;
}

} // namespace

Display* X11Keyboard::display() const
{
    // The lookup is made only once: triedDisplay_ keeps a missing display from being sought again
    // on every call. Both members are mutable so that const methods can fill this cache.
    if (!triedDisplay_) {
        triedDisplay_ = true;
        display_ = sharedDisplay();
        int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        // A server without XKB counts as no display, so every method then uses fallback_.
        if (display_ && !XkbQueryExtension(display_, &opcode, &event, &error, &major, &minor))
            display_ = nullptr;
    }
    return display_;
}

bool X11Keyboard::capsLock() const
{
    Display* d = display();
    if (!d)
        return fallback_.capsLock();
    XkbStateRec state {};
    // A failed state query reports Caps Lock as off; fallback_ is not consulted.
    if (XkbGetState(d, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}

void X11Keyboard::setCapsLock(bool on)
{
    Display* d = display();
    if (!d) {
        fallback_.setCapsLock(on);
        return;
    }
    // Only the Lock modifier is locked or unlocked, and the other locked modifiers stay as they
    // are. XSync makes the server apply the change before return, so a following capsLock() reads
    // it.
    XkbLockModifiers(d, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    XSync(d, False);
}

QStringList X11Keyboard::groupLayouts() const
{
    Display* d = display();
    // Called only from methods that have already checked for a display. Every path after a
    // successful allocation reaches XkbFreeKeyboard, which frees the names and controls fetched
    // into desc.
    XkbDescPtr desc = XkbAllocKeyboard();
    if (!desc)
        return {};
    desc->dpy = d;
    desc->device_spec = XkbUseCoreKbd;
    QStringList layouts;
    if (XkbGetControls(d, XkbGroupsWrapMask, desc) == Success
        && XkbGetNames(d, XkbSymbolsNameMask | XkbGroupNamesMask, desc) == Success && desc->names
        && desc->ctrls) {
        // The layouts named in the keymap's symbols string, in the order xkb::groupLayouts gives
        // them.
        layouts = xkb::groupLayouts(atomName(d, desc->names->symbols));
        // The server's group count is clamped to 0..XkbNumKbdGroups, so groups[i] below stays in
        // range.
        const int groups = qBound(0, int(desc->ctrls->num_groups), XkbNumKbdGroups);
        // Growing to the group count gives every group a slot, and empty slots are filled from the
        // group's own name. The later resize drops entries beyond the group count. Example:
        // symbols yield {"us"} with 2 groups, so slot 1 takes whatever layoutOfGroupName makes of
        // group 1's name.
        layouts.resize(std::max<qsizetype>(layouts.size(), groups));
        for (int i = 0; i < groups; ++i)
            if (layouts[i].isEmpty())
                layouts[i] = xkb::layoutOfGroupName(atomName(d, desc->names->groups[i]));
        layouts.resize(groups);
    }
    XkbFreeKeyboard(desc, 0, True);
    return layouts;
}

QString X11Keyboard::activeLayout() const
{
    Display* d = display();
    if (!d)
        return fallback_.activeLayout();
    // The own table is reported regardless of the XKB group, since the keys stay on the keymap's
    // layout.
    if (ownRussian_)
        return QString::fromLatin1(kRussianLayout);
    XkbStateRec state {};
    if (XkbGetState(d, XkbUseCoreKbd, &state) != Success)
        return {};
    const QStringList layouts = groupLayouts();
    // A group index beyond the known layouts gives "".
    return state.group < layouts.size() ? xkb::layoutId(layouts[state.group]) : QString();
}

bool X11Keyboard::loadLayout(const QString& id)
{
    Display* d = display();
    if (!d)
        return fallback_.loadLayout(id);
    // The first group whose layout is among the XKB names for `id` is locked; XSync applies it
    // before returning.
    const QStringList wanted = xkb::xkbLayoutsFor(id);
    const QStringList layouts = groupLayouts();
    for (int group = 0; group < layouts.size(); ++group) {
        if (wanted.contains(layouts[group])) {
            XkbLockGroup(d, XkbUseCoreKbd, unsigned(group));
            XSync(d, False);
            // A real group now serves the layout, so the own table is off.
            ownRussian_ = false;
            return true;
        }
    }
    // No Russian group: the keys stay on the keymap's layout and the program's fields type
    // Russian through its own table.
    ownRussian_ = id == QLatin1String(kRussianLayout);
    return ownRussian_;
}

bool X11Keyboard::typesOwnRussian() const
{
    return display() ? ownRussian_ : fallback_.typesOwnRussian();
}

} // namespace platform
