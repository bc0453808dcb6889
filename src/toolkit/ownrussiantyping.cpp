#include "toolkit/ownrussiantyping.h"

#include "platform/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

class OwnRussianTyping : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only keys from the keyboard: the program's own key events (a handler's replacement,
        // this filter's) already carry the characters meant.
        if (event->type() != QEvent::KeyPress || !event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts keep their keys, as with a Russian keymap's Latin shortcuts.
        if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            || !platform::keyboard().typesOwnRussian())
            return false;
        QString text = key->text();
        for (QChar& ch : text)
            ch = platform::ownRussianCharacter(ch);
        if (text == key->text())
            return false;
        QKeyEvent russian(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                          key->nativeVirtualKey(), key->nativeModifiers(), text, key->isAutoRepeat(),
                          quint16(key->count()), key->device());
        russian.setTimestamp(key->timestamp());
        // The replacement goes the whole way itself, parents included: the original ends here.
        QApplication::sendEvent(watched, &russian);
        key->accept();
        return true;
    }
};

} // namespace

void InstallOwnRussianTyping()
{
    static QPointer<OwnRussianTyping> installed;
    if (installed || !qApp)
        return;
    installed = new OwnRussianTyping(qApp);
    qApp->installEventFilter(installed);
}
