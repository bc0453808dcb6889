/*
 * Creates a named menu item with its caption, wraps the parameterless handler into OnClick and
 * sets the shortcut only when one is given.
 */
#include "toolkit/formbuilder.h"

TMenuItem* CreateMenuItem(TComponent* owner, const char* name, const QString& caption,
                          std::function<void()> handler, const QKeySequence& shortcut)
{
    auto* item = new TMenuItem(owner);
    item->SetName(QString::fromLatin1(name));
    item->SetCaption(caption);
    if (handler)
        item->OnClick = [handler = std::move(handler)](TComponent*) { handler(); };
    if (!shortcut.isEmpty())
        item->SetShortCut(shortcut);
    return item;
}
