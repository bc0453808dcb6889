/*
 * The callsign map window, built at its first showing: an image stretched over the whole client
 * area, sharing the main window's popup menu when the main window exists, with a PicturePan
 * attached to it for zooming and dragging. Each showing maximizes the window. The picture is
 * loaded from the program folder only while the image still holds none, and a failed load is
 * reported in a warning box.
 */
#include "windows/aids/tform38.h"

#include "app/programroutines.h"
#include "windows/main/tform1.h"
#include "toolkit/dialogs.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

FormInstance<TForm38> Form38;

TForm38::TForm38(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form38"));
    SetCaption(QStringLiteral("Позывные"));
    SetFormStyle(fsStayOnTop);
    SetBounds(0, 0, 1024, 600);
    BuildControlsOnShow([this] { BuildControls(); });
    OnShow = [this](TComponent*) { FormShow(); };
}

void TForm38::BuildControls()
{
    Image1 = CreateControl<TImage>(this, this, "Image1");
    Image1->SetAlign(alClient);
    Image1->SetStretch(true);
    if (Form1)
        Image1->SetPopupMenu(Form1->PopupMenu1);
    // pan_ is made only here. Pan() in the header runs the deferred build before dereferencing it.
    pan_ = std::make_unique<PicturePan>(Image1, PicturePan::Growth{400, 400, 1});
}

TForm38::~TForm38() = default;

QString TForm38::PicturePath()
{
    return ProgramFolder() + QStringLiteral("/CallsignMap.png");
}

void TForm38::FormShow()
{
    SetWindowState(wsMaximized);
    // The picture is read at the first showing, so the program starts without it.
    if (!Image1->Picture().isNull())
        return;
    QString error;
    // The path is built again for the message, so the box names the same file that was tried.
    if (!Image1->LoadFromFile(PicturePath(), &error))
        Application->MessageBox(QStringLiteral("Не удалось открыть карту позывных ") + PicturePath()
                                    + QStringLiteral(":\n") + error,
                                QStringLiteral("Позывные"), MB_OK | MB_ICONWARNING);
}
