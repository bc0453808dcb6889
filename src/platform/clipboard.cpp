#include "platform/clipboard.h"

#include "platform/service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {
namespace {

class DesktopClipboard : public Clipboard {
public:
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    bool holdsText() const override
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText();
    }
};

} // namespace

Clipboard& clipboard()
{
    return currentService<Clipboard, DesktopClipboard>();
}

void installClipboard(std::unique_ptr<Clipboard> c)
{
    installService(std::move(c));
}

} // namespace platform
