#include "toolkit/dialogs.h"

#include "toolkit/mainthread.h"
#include "toolkit/modalscope.h"
#include "toolkit/tapplication.h"
#include "toolkit/types.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QScreen>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace dialogs {
namespace {

DialogResponder* g_responder = nullptr;
int g_boxesShown = 0;

// Several texts of the program separate their lines by LF CR; a Qt box shows them as one break.
QString DisplayText(QString text)
{
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A box or dialog stands above the window that opened it, and when it closes, that window is
// active again with the focus where it was (ModalScope). Opened from a window that stays on top
// while the box is up, it is that window's own (transient for it, which a window manager keeps
// above it) and stays on top as well, or the window manager would keep the owner's layer above
// it. Any other box has no parent window, like the program's own modal windows: the stay-on-top
// windows stand aside for it, and made the child of the main window, a window manager would raise
// the main window with it, over a stay-on-top page standing aside.
void BelongToOpener(QWidget& box)
{
    if (QWidget* owner = ModalScope::OnTopOpener())
        box.setParent(owner, box.windowFlags() | Qt::WindowStaysOnTopHint);
}

// A window manager draws the title in a bold face beside the window's icon and its buttons, and
// cuts a title that has no room. A box is made wide enough for all of it, as Windows sizes a box
// for its caption; Qt's own allowance leaves room for a title in a plain face and one button.
void FitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int kFrameParts = 6;   // the icon, three buttons and the gaps at both ends
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kFrameParts * (metrics.height() + 8);
    const QRect screen = box.screen() ? box.screen()->availableGeometry() : QRect();
    const int room = screen.isValid() ? std::min(width, screen.width()) : width;
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int RealMessageBox(const MessageBoxRequest& request)
{
    ModalScope scope;
    QMessageBox box;
    BelongToOpener(box);
    box.setWindowTitle(request.caption);
    box.setText(DisplayText(request.text));
    switch (request.Icon()) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice { QMessageBox::StandardButton button; int id; };
    std::vector<Choice> choices;
    switch (request.Buttons()) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE: choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}; break;
    case MB_YESNOCANCEL: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    FitTitle(box);
    const int clicked = box.exec();
    for (const Choice& c : choices)
        if (c.button == clicked)
            return c.id;
    // Closed by its title bar: the box's cancel answer, or its only answer.
    return choices.size() == 1 ? choices.front().id : IDCANCEL;
}

} // namespace

void SetResponder(DialogResponder* responder)
{
    g_responder = responder;
}

DialogResponder* Responder()
{
    return g_responder;
}

int BoxesShown()
{
    return g_boxesShown;
}

int MessageBox(const QString& text, const QString& caption, int flags)
{
    // A box asked for by a worker thread opens on the user-interface thread.
    const MessageBoxRequest request{text, caption, flags, false};
    int answer = IDCANCEL;
    mainthread::Call([&] {
        ++g_boxesShown;
        answer = g_responder ? g_responder->MessageBox(request) : RealMessageBox(request);
    });
    return answer;
}

void ShowMessage(const QString& text)
{
    mainthread::Call([&] {
        ++g_boxesShown;
        const MessageBoxRequest request{text, Application ? Application->Title() : QString(), MB_OK, true};
        if (g_responder)
            g_responder->MessageBox(request);
        else
            RealMessageBox(request);
    });
}

// "Страницы|*.trv;*.txt|Все|*.*" -> Qt's "Страницы (*.trv *.txt);;Все (*.*)". A description that
// already shows its patterns ("Страницы журнала (*.trv)") is taken as it stands, since Qt reads
// the patterns from it and would otherwise show them twice.
QStringList QtFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        result << (parts[i].trimmed().endsWith(shown) ? parts[i] : QStringLiteral("%1 %2").arg(parts[i], shown));
    }
    return result;
}

QString DefaultSuffix(const QString& defaultExt)
{
    QString ext = defaultExt;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return ext.left(3);
}

QString FileDialog(const FileDialogRequest& request)
{
    if (g_responder)
        return g_responder->FileDialog(request);
    ModalScope scope;
    QFileDialog dialog(nullptr, request.title);
    BelongToOpener(dialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString dir = platform::hostPath(request.initialDir);
    if (!dir.isEmpty())
        dialog.setDirectory(dir);
    const QStringList filters = QtFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    const QString suffix = DefaultSuffix(request.defaultExt);
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(QFileInfo(platform::hostPath(request.fileName)).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return platform::programPath(dialog.selectedFiles().first());
}

} // namespace dialogs
