#include "windows/aids/tform24.h"
#include "windows/aids/tform33.h"
#include "windows/aids/tform7.h"
#include "app/programroutines.h"
#include "app/screenclass.h"
#include "windows/main/tform1.h"

#include "aids/splashpicture.h"
#include "daynightmap/mappictureread.h"

#include "platform/paths.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"

#include <QFileInfo>

namespace {

// Loads the stored settings file into `store`; a missing file leaves it as it is and is no error.
bool LoadStoredSettings(SettingsStore& store, const char* file, QString* error)
{
    const QString host = platform::hostPath(QString::fromLatin1(file));
    return !QFileInfo::exists(host) || store.load(host, error);
}

} // namespace

// The pictures that start-up shows and checks are read on threads while the window is built:
// the splash picture, and the map picture that the stored settings choose. The settings are
// read again, with their messages, in FormCreate; should they choose another map picture then,
// that one is read instead.
void TForm1::StartPictureReads()
{
    StartSplashPicture();
    SettingsStore stored;
    LoadStoredSettings(stored, kSettingsFile, nullptr);
    StartMapPictureRead(stored.line(SettingsLine::MapPicture));
}

void TForm1::FormCreate()
{
    // The splash runs its progress once while the program starts; the creation list makes a
    // second, never shown instance later. Every step of the run has reached the screen when
    // Show returns, so there is nothing to repaint.
    {
        auto* splash = new TForm33(Application);
        splash->DoCreate();
        splash->Show();
        splash->Hide();
        delete splash;
    }
    ForceFolder(QString::fromLatin1(kDataFolder));
    LoadSettings();
    // The map window, created later, checks its picture; the reading goes on meanwhile.
    StartMapPictureRead(settings_.line(SettingsLine::MapPicture));

    // A hand-edited correction that is not a number means no correction rather than a failed start.
    GmtCorrectionHours = settings_.isYes(SettingsLine::KeepGmtCorrection)
                             ? settings_.wholeNumber(SettingsLine::GmtCorrection).value_or(0)
                             : 0;
    ApplyMarksFromStore();
    StatusBar1->SetPanelText(3, settings_.isYes(SettingsLine::KeepGmtCorrection)
                                    ? settings_.line(SettingsLine::GmtStatusText)
                                    : QStringLiteral(" Без поправки GMT"));
}

void TForm1::LoadSettings()
{
    QString error;
    if (!LoadStoredSettings(settings_, kSettingsFile, &error))
        Application->MessageBox(error, QStringLiteral("<TRV> ВНИМАНИЕ !"), MB_OK | MB_ICONWARNING);
}

void TForm1::ApplyMarksFromStore()
{
    N45->SetChecked(settings_.line(SettingsLine::ShowCallsignMatches) == QLatin1String("yes"));
    N46->SetChecked(settings_.line(SettingsLine::FillFromEarlierContact) == QLatin1String("yes"));
    N47->SetChecked(settings_.line(SettingsLine::ShowLastContact) == QLatin1String("yes"));
    const bool opensMaximised = settings_.line(SettingsLine::OpenPageMaximised) != QLatin1String("no");
    N87->SetChecked(opensMaximised);
    if (!opensMaximised)
        N88->SetChecked(true);
    N94->SetChecked(settings_.isOne(SettingsLine::BackupAtExit));
    N93->SetChecked(settings_.isOne(SettingsLine::RememberWindowPositions));
    N110->SetChecked(settings_.isOne(SettingsLine::ShowCorrespondentWindow));
    N210->SetChecked(settings_.isOne(SettingsLine::ShowMapWindow));
}

void TForm1::FormActivate()
{
    const bool maximised = WindowState() == wsMaximized;
    SetWindowState(wsMaximized);
    floorPending_ = true;
    sizeAsked_ = QSize(Width(), Height());
    if (maximised)
        TakeFloorOnceMaximized();

    Label10->SetCaption(QString::number(Screen->PixelsPerInch()));
    if (Screen->Width() < 800)
        Form7->ShowModal();
    ApplyScreenClassFonts();
    ApplyStoredColours();
    if (Form24) {
        const auto today = settings_.rgb(SettingsLine::TodayRowColor, {166, 202, 240});
        Form24->SetTodayColour(RGB(today[0], today[1], today[2]));
    }
}

void TForm1::ApplyScreenClassFonts()
{
    const MainWindowFonts fonts = MainWindowFontsFor(Label10->Caption(), Screen->Width());
    if (fonts.lastContactLine)
        Label11->Font()->SetSize(*fonts.lastContactLine);
    if (fonts.captions)
        for (TLabel* l : {Label3, Label9, Label4, Label1, Label2, Label5, Label6, Label7, Label8})
            l->Font()->SetSize(*fonts.captions);
    if (fonts.addButton)
        SpeedButton1->Font()->SetSize(*fonts.addButton);
    if (fonts.deleteButton)
        SpeedButton2->Font()->SetSize(*fonts.deleteButton);
    if (fonts.pageButtons)
        for (TSpeedButton* b : {SpeedButton9, SpeedButton5, SpeedButton6})
            b->Font()->SetSize(*fonts.pageButtons);
}

// The window manager maximises some time after the request; the floor is the size it gives,
// so a floor taken too early cannot hold the window larger than a small screen.
void TForm1::TakeFloorOnceMaximized()
{
    if (!floorPending_ || !ReallyMaximized())
        return;
    floorPending_ = false;
    floorWidth_ = Width();
    floorHeight_ = Height();
}

void TForm1::FormCanResize(int&, int&, bool&)
{
    if (floorPending_ && QSize(Width(), Height()) != sizeAsked_)
        TakeFloorOnceMaximized();
    if (!floorPending_)
        SetMinimumSize(floorWidth_, floorHeight_);
}
