/*
 * The award memo editor: a rich-text area, a read-only line naming the open file, and buttons to
 * clear, open, and save then exit. Both dialogs offer .trp files from the same starting folder,
 * and each path goes through platform::hostPath before the file is touched. A load that is too
 * large, unreadable or not RTF is reported through Application->ShowException and returns false,
 * so the file line is left unchanged. The window closes only after a successful save.
 */
#include "windows/awards/tform3.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

#include <QFileInfo>

FormInstance<TForm3> Form3;

namespace {

// A memo is a few pages of text; anything far larger is no memo.
constexpr qint64 kMaxMemoFileSize = qint64(64) * 1024 * 1024;

} // namespace

TForm3::TForm3(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form3"));
    SetCaption(QStringLiteral("Памятка о дипломе"));
    SetPosition(poDesktopCenter);
    SetClientSize(620, 460);
    BuildControlsOnShow([this] { BuildControls(); });
}

void TForm3::BuildControls()
{
    RichEdit1 = CreateControl<TRichEdit>(this, this, "RichEdit1");
    RichEdit1->SetBounds(8, 8, 604, 370);
    RichEdit1->SetWordWrap(false);   // both scroll bars
    RichEdit1->SetHint(QStringLiteral(
        "Здесь Вы можете заполнить, просмотреть  или отредактировать  данные памятки о  дипломе."));

    Edit1 = CreateControl<TEdit>(this, this, "Edit1");
    Edit1->SetBounds(8, 386, 604, 22);
    Edit1->SetReadOnly(true);
    Edit1->SetHint(QStringLiteral("Имя и место сохранения вашей памятки о дипломе"));

    auto button = [this](const char* name, const QString& caption, const QString& hint, int left, int width,
                         void (TForm3::*handler)()) {
        auto* b = CreateControl<TButton>(this, this, name);
        b->SetBounds(left, 418, width, 30);
        b->SetCaption(caption);
        b->SetHint(hint);
        b->OnClick = [this, handler](TComponent*) { (this->*handler)(); };
        return b;
    };
    Button1 = button("Button1", QStringLiteral("Очистить "), QStringLiteral("Очистить лист памятки. "), 8, 120,
                     &TForm3::Button1Click);
    Button2 = button("Button2", QStringLiteral(" Открыть"), QStringLiteral("Открыть памятку"), 136, 120,
                     &TForm3::Button2Click);
    Button3 = button("Button3", QStringLiteral("  Сохранить изменения  и выйти"),
                     QStringLiteral("Сохранить изменения в памятке и выйти."), 392, 220, &TForm3::Button3Click);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Title = QStringLiteral("<TRV> Открыть памятку диплома...");
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Title = QStringLiteral("<TRV> Сохранить памятку...");
    // Both dialogs get the same filter, extension and starting folder, so opening and saving look
    // at the same .trp files.
    for (TOpenDialog* d : {static_cast<TOpenDialog*>(OpenDialog1), static_cast<TOpenDialog*>(SaveDialog1)}) {
        d->Filter = QStringLiteral("Памятка диплома (*.trp)|*.trp");
        d->DefaultExt = QStringLiteral("trp");
        d->InitialDir = QStringLiteral("C:\\TRV");
    }
}

void TForm3::Button1Click()
{
    // Only the text is cleared; the file line above still names the last file.
    RichEdit1->SetLines({});
}

void TForm3::Button2Click()
{
    // LoadMemo runs only when the dialog is accepted, and the file line changes only when the load
    // succeeds.
    if (OpenDialog1->Execute() && LoadMemo(OpenDialog1->FileName))
        Edit1->SetText(QStringLiteral("Открыта памятка - ") + OpenDialog1->FileName);
}

void TForm3::Button3Click()
{
    if (!SaveDialog1->Execute() || !SaveMemo(SaveDialog1->FileName))
        return;
    Edit1->SetText(QStringLiteral("Открыта памятка - ") + SaveDialog1->FileName);
    Close();
}

bool TForm3::LoadMemo(const QString& path)
{
    const QString host = platform::hostPath(path);
    QString error;
    // QFileInfo reports a size of 0 for a missing file, so such a file passes this check and
    // readWholeFile reports it.
    if (QFileInfo(host).size() > kMaxMemoFileSize) {
        Application->ShowException(path + QStringLiteral(": файл слишком велик для памятки."));
        return false;
    }
    const std::optional<QByteArray> bytes = platform::readWholeFile(host, &error);
    if (!bytes) {
        Application->ShowException(error);
        return false;
    }
    // The bytes must parse as rich text; any other content is refused with its path in the
    // message.
    if (!RichEdit1->LoadRichText(*bytes)) {
        Application->ShowException(path + QStringLiteral(": файл не является памяткой (RTF)."));
        return false;
    }
    return true;
}

bool TForm3::SaveMemo(const QString& path)
{
    QString error;
    // On failure the write's own error text is shown, and the false return keeps the window open.
    if (platform::writeFileAtomically(platform::hostPath(path), RichEdit1->RichText(), &error))
        return true;
    Application->ShowException(error);
    return false;
}
