/*
 * Menu and toolbar handlers of the main form. Check items store their state as settings lines, as
 * "yes"/"no" or "1"/"0". N87 and N88 act as a pair in which a click checks one and unchecks the
 * other. Other handlers open the award dialog, Form39, Form27 or the screen magnifier.
 * StoreWindowRectangles writes the rectangles of three windows and is also called by the exit
 * path. Timer2 blinks SpeedButton9 with alternating tones, and Timer6 blinks ToolButton5.
 */
#include "windows/aids/tform35.h"
#include "windows/aids/tform39.h"
#include "windows/awards/tform9.h"
#include "windows/daynightmap/tform34.h"
#include "windows/keyboards/tscreenkeyboard.h"
#include "windows/logpage/tform5.h"
#include "app/programroutines.h"
#include "windows/main/tform1.h"

#include "logpage/selectedcontact.h"
#include "platform/processes.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"

#include <QFileInfo>

void TForm1::N45Click()
{
    // Stores the item's check state as read when the handler runs.
    settings_.setLine(SettingsLine::ShowCallsignMatches, N45->Checked() ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TForm1::N46Click()
{
    settings_.setLine(SettingsLine::FillFromEarlierContact, N46->Checked() ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TForm1::N47Click()
{
    settings_.setLine(SettingsLine::ShowLastContact, N47->Checked() ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TForm1::N87Click()
{
    // A click on the already checked item changes nothing, so the pair always keeps one item
    // checked.
    if (N87->Checked())
        return;
    N87->SetChecked(true);
    settings_.setLine(SettingsLine::OpenPageMaximised, QStringLiteral("yes"));
    N88->SetChecked(false);
}

void TForm1::N88Click()
{
    if (N88->Checked())
        return;
    N88->SetChecked(true);
    settings_.setLine(SettingsLine::OpenPageMaximised, QStringLiteral("no"));
    N87->SetChecked(false);
}

void TForm1::N93Click()
{
    if (N93->Checked()) {
        // Turning the option on stores the current rectangles at once, not only at exit.
        settings_.setLine(SettingsLine::RememberWindowPositions, QStringLiteral("1"));
        StoreWindowRectangles();
    } else {
        settings_.setLine(SettingsLine::RememberWindowPositions, QStringLiteral("0"));
    }
}

void TForm1::N94Click()
{
    if (N94->Checked()) {
        settings_.setLine(SettingsLine::BackupAtExit, QStringLiteral("1"));
        // Turning the backup on also shows Form39.
        Form39->Show();
    } else {
        settings_.setLine(SettingsLine::BackupAtExit, QStringLiteral("0"));
    }
}

void TForm1::StoreWindowRectangles()
{
    // Each pair ties a settings line to its window; the rectangle is stored as top, left, height,
    // width.
    const std::pair<int, TForm*> windows[] = {{SettingsLine::LogPageWindow, Form5},
                                              {SettingsLine::MapWindow, Form34},
                                              {SettingsLine::CorrespondentWindow, Form35}};
    for (const auto& [first, form] : windows)
        settings_.setWindowRectangle(first, {form->Top(), form->Left(), form->Height(), form->Width()});
}

void TForm1::N9Click()
{
    Close();
}

void TForm1::ToolButton5Click()
{
    // The award dialog needs a selected callsign and at least 14 log-page columns; otherwise an
    // error box explains that the callsign must come from a log page.
    if (!SelectedCallsign.isEmpty() && LogPageColumnCount() > 13) {
        Form9->ShowModal();
        return;
    }
    Application->MessageBox(
        QStringLiteral("Нет данных для записи или данные не соответствуют.") + QStringLiteral("\n\r")
            + QStringLiteral("Возможно Вы пытаетесь занести данные не из страницы журнала.") + QStringLiteral("\n\r")
            + QStringLiteral("Необходимо выбирать ПОЗЫВНОЙ только из страниц журнала !!!"),
        QStringLiteral("<TRV> ВНИМАНИЕ!"), MB_OK | MB_ICONERROR);
}

void TForm1::N15Click()
{
    // Clearing the selection first opens the award dialog without a callsign.
    SelectedCallsign.clear();
    Form9->ShowModal();
}

void TForm1::N77Click()
{
    StartMagnifier();
}

void TForm1::StartMagnifier()
{
    const QString executable = platform::magnifierExecutable();
    if (IsProcessRunning(executable)) {
        ShowMessage(QStringLiteral("Модуль экранной лупы уже активен."));
        return;
    }
    QString error;
    // The process is started by the executable's name without folder or last extension: a path
    // ending in tool.exe starts "tool". Errors are cut to 255 characters.
    if (!platform::processes().start(QFileInfo(executable).completeBaseName(), &error))
        Application->MessageBox(error.left(255), QStringLiteral("ОШИБКА"), MB_OK);
}

void TForm1::Label4Click()
{
    // Focus and Form27 only when the callsign box can take focus; otherwise a beep.
    if (ComboBox4->CanFocus()) {
        ComboBox4->SetFocus();
        Form27->Show();
    } else {
        platform::sound().beep();
    }
}

void TForm1::KeyboardLabelClick(TForm* keyboard)
{
    keyboard->Show();
}

void TForm1::Timer2Timer()
{
    // Each tick flips the flag, so the button alternates red and black with an 800 Hz and a 1200
    // Hz tone of 50 ms.
    close9Red_ = !close9Red_;
    SpeedButton9->Font()->SetColor(close9Red_ ? clRed : clBlack);
    platform::sound().tone(close9Red_ ? 800 : 1200, 50);
}

void TForm1::Timer6Timer()
{
    // Each tick inverts the visibility, making the button blink.
    ToolButton5->SetVisible(!ToolButton5->Visible());
}
