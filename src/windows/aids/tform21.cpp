/*
 * Lets the operator pick one file and hands it to the mail client with the placeholder recipient,
 * subject and body. The client's answer comes back through a callback, which shows a notice and
 * closes the window. The button and dialog are built at the window's first showing, and the
 * dialog's title, filter and folder are set again at each click.
 */
#include "windows/aids/tform21.h"

#include "aids/mailwithattachment.h"
#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/formbuilder.h"

#include <QPointer>

FormInstance<TForm21> Form21;

TForm21::TForm21(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form21"));
    SetCaption(QStringLiteral("Сообщение с вложением"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(290, 60);
    BuildControlsOnShow([this] { BuildControls(); });
}

void TForm21::BuildControls()
{
    BitBtn1 = CreateControl<TButton>(this, this, "BitBtn1");
    BitBtn1->SetBounds(16, 14, 258, 32);
    BitBtn1->SetCaption(QStringLiteral("Выбрать файл для вложения"));
    BitBtn1->SetHint(QStringLiteral("Выбрать файл для вложения и открыть почтовую программу ."));
    BitBtn1->OnClick = [this](TComponent*) { BitBtn1Click(); };

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName(QStringLiteral("OpenDialog1"));
}

void TForm21::BitBtn1Click()
{
    OpenDialog1->Title = QStringLiteral("Выбирите файл для вложения в Ваше сообщение...");
    OpenDialog1->Filter = QStringLiteral(
        "Страницы в формате Excel (*.xls)|*.xls|Cтраницы в текстовом формате (*.txt)|*.txt|Страницы журнала  TRV "
        "(*.trv)|*.trv|Страницы дипломов (*.rvd)|*.rvd|Все типы файлов (*.*)|*.*");
    OpenDialog1->InitialDir = QStringLiteral("C:\\TRV");
    // A cancelled dialog sends nothing and leaves the window open.
    if (!OpenDialog1->Execute())
        return;
    // The client may keep the message for as long as the operator writes it; the notice
    // comes when it is done, and the window closes then.
    const QPointer<QWidget> alive = Widget();
    SendMailWithAttachment({QString::fromUtf8(kRecipient)}, {OpenDialog1->FileName}, QString::fromUtf8(kSubject),
                           QString::fromUtf8(kBody), [this, alive](int result, const QString& reason) {
                               if (alive)
                                   Dispatch([&] { MailResult(result, reason); });
                           });
}

void TForm21::MailResult(int result, const QString& reason)
{
    // Result 0 means the message was created; any other value is reported as cancelled.
    QString notice = result == 0 ? QStringLiteral("Ваше сообщение с вложенным файлом создано.")
                                 : QStringLiteral("Создание сообщения с вложенным файлом отменено.");
    // The reason is added only for a failure that gave one.
    if (result != 0 && !reason.isEmpty())
        notice += QLatin1Char('\n') + reason;
    ShowMessage(notice);
    Close();
}
