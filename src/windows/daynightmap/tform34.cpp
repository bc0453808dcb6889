/*
 * Shows a day and night map in an OpenGL panel and keeps it current once a second. Each timer tick
 * reads the clock and computes the sky with the stored UTC offset and the chosen terminator body
 * (sun or moon). It then repaints when the window is visible and the panel has a context. The map
 * picture is read at creation, and once the panel's context exists it is uploaded as a texture by
 * a deferred call. ReleaseGl frees the texture and the shadow tessellator; glReady_ guards the GL
 * calls and lets only the first ReleaseGl call run. A hidden settings panel holds the offset and
 * the shade strength, and the popup menu toggles that panel, the terminator and the map choice.
 */
#include "windows/daynightmap/tform34.h"

#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"
#include "daynightmap/mapframe.h"
#include "daynightmap/mappictureread.h"
#include "daynightmap/textures.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "toolkit/sysutils.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

#include <GL/gl.h>
#include <QOpenGLWidget>
#include <QTimer>

FormInstance<TForm34> Form34;

namespace {


TMenuItem* RadioItem(TComponent* owner, const char* name, const QString& caption, int group)
{
    TMenuItem* item = CreateMenuItem(owner, name, caption);
    item->SetRadioItem(true);
    item->SetGroupIndex(group);
    item->SetAutoCheck(true);
    return item;
}

// The run-time library's default float text: up to 15 significant digits, the regional comma.
QString FloatText(double value)
{
    // For example, 12.5 becomes "12.5" and then "12,5" where the regional separator is a comma.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), platform::decimalSeparator());
    return text;
}

} // namespace

TForm34::TForm34(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form34"));
    SetCaption(QStringLiteral("Земля / Солнце / Луна"));
    SetBorderStyle(bsSizeToolWin);
    SetFormStyle(fsStayOnTop);
    SetClientSize(502, 312);
    Font()->SetName(QStringLiteral("MS Sans Serif"));

    AutoPanel1 = CreateControl<TAutoPanel>(this, this, "AutoPanel1");
    AutoPanel1->SetAutoChildren(true);
    AutoPanel1->SetHeight(27);
    AutoPanel1->SetAlign(alBottom);
    // The settings panel starts hidden and is shown or hidden by N1Click.
    AutoPanel1->SetVisible(false);

    Panel2 = CreateControl<TPanel>(this, AutoPanel1, "Panel2");
    Panel2->SetBounds(0, 0, 160, 27);
    Panel2->SetAlign(alLeft);
    Panel2->SetBevelOuter(bvNone);

    TrackBar1 = CreateControl<TTrackBar>(this, AutoPanel1, "TrackBar1");
    TrackBar1->SetBounds(247, 0, 255, 27);
    TrackBar1->SetAlign(alRight);
    TrackBar1->SetMax(90);
    // The slider runs from 0 to 90 and starts at 61; FormPaint passes its position to the renderer
    // as the shade strength.
    TrackBar1->SetPosition(61);
    TrackBar1->SetFrequency(4);
    TrackBar1->SetHandCursor(true);
    TrackBar1->SetHint(QStringLiteral("Интенсивность тени"));

    // The clock reading and the Universal Time text stay out of sight.
    Edit1 = CreateControl<TEdit>(this, AutoPanel1, "Edit1");
    Edit1->SetBounds(170, 3, 60, 21);
    Edit1->SetVisible(false);

    Button2 = CreateControl<TButton>(this, AutoPanel1, "Button2");
    Button2->SetBounds(170, 2, 40, 23);
    Button2->SetCaption(QStringLiteral("Стоп"));
    // Button2 only toggles the timer. Button1 has no click handler here; Button2Click only changes
    // whether it is visible.
    Button2->SetVisible(false);
    Button2->OnClick = [this](TComponent*) { Button2Click(); };

    Button1 = CreateControl<TButton>(this, AutoPanel1, "Button1");
    Button1->SetBounds(212, 2, 40, 23);
    Button1->SetCaption(QStringLiteral("Считать"));
    Button1->SetVisible(false);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    N1 = CreateMenuItem(this, "N1", QStringLiteral("Панель настройки"));
    N1->OnClick = [this](TComponent*) { N1Click(); };
    // N3 and N2 share radio group 1, and ComputeSky picks the moon only when N2 is checked. The
    // four maps share group 2.
    N3 = RadioItem(this, "N3", QStringLiteral("Терминатор солнца"), 1);
    N2 = RadioItem(this, "N2", QStringLiteral("Терминатор луны"), 1);
    N6 = CreateMenuItem(this, "N6", QStringLiteral("Выбрать карту"));
    N11 = RadioItem(this, "N11", QStringLiteral("Карта №1 (Основная)"), 2);
    N21 = RadioItem(this, "N21", QStringLiteral("Карта №2 (ЦУП)"), 2);
    N31 = RadioItem(this, "N31", QStringLiteral("Карта №3 (Ландшафт)"), 2);
    N41 = RadioItem(this, "N41", QStringLiteral("Карта №4 (Погода)"), 2);
    N11->OnClick = [this](TComponent*) { N11Click(); };
    N21->OnClick = [this](TComponent*) { N21Click(); };
    N31->OnClick = [this](TComponent*) { N31Click(); };
    N41->OnClick = [this](TComponent*) { N41Click(); };
    for (TMenuItem* item : {N11, N21, N31, N41})
        N6->Add(item);
    // The "-" captions make these two items separators in the menu.
    N4 = CreateMenuItem(this, "N4", QStringLiteral("-"));
    N5 = CreateMenuItem(this, "N5", QStringLiteral("-"));
    for (TMenuItem* item : {N1, N4, N3, N2, N5, N6})
        PopupMenu1->Add(item);
    N3->SetChecked(true);
    N11->SetChecked(true);

    Timer1 = new TTimer(this);
    Timer1->SetName(QStringLiteral("Timer1"));
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this](TComponent*) { Timer1Timer(); };

    OnCreate = [this](TComponent*) { FormCreate(); };
    OnShow = [this](TComponent*) { FormShow(); };
    BuildControlsOnShow([this] { BuildLateParts(); });
}

void TForm34::BuildLateParts()
{
    // Inside the left-aligned panel, which keeps its children where they are put: the settings
    // panel's rescaling records only its own children, at creation.
    Label5 = CreateControl<TLabel>(this, Panel2, "Label5");
    Label5->SetBounds(6, 6, 110, 16);
    Label5->SetCaption(QStringLiteral("Поправка UTC /час    "));

    Edit2 = CreateControl<TEdit>(this, Panel2, "Edit2");
    Edit2->SetBounds(122, 3, 31, 21);
    // This "4" is only a placeholder, because FormShow replaces it with the stored offset or "3".
    Edit2->SetText(QStringLiteral("4"));
    Edit2->SetHint(QStringLiteral("Поправка UTC/час"));

    Panel1 = CreateControl<TGLPanel>(this, this, "Panel1");
    Panel1->SetAlign(alClient);
    Panel1->SetPopupMenu(PopupMenu1);
    // The rendering context comes with the panel's first show; the upload of the picture read
    // at creation waits for it.
    Panel1->OnGLCreate = [this] { SetupGlView(); };
    // Resizing and painting come from the panel, not the form.
    Panel1->OnGLResize = [this](int width, int height) { FormResize(width, height); };
    Panel1->OnGLPaint = [this] { FormPaint(); };
    Panel1->OnGLDestroy = [this] { ReleaseGl(); };
}

TForm34::~TForm34()
{
    Timer1->SetEnabled(false);
    ReleaseGl();
    // Panel1 exists only after the late parts are built, so its handlers are detached only then.
    if (controlsOnShow_.Done()) {
        Panel1->OnGLCreate = nullptr;
        Panel1->OnGLResize = nullptr;
        Panel1->OnGLPaint = nullptr;
        Panel1->OnGLDestroy = nullptr;
    }
}

void TForm34::FormCreate()
{
    // The picture is read and checked now, so a missing or damaged one is reported at start-up.
    ReadMapPicture();
}

void TForm34::SetupGlView()
{
    // Alpha blending is set once per context, for the drawing done in RenderDayNightMap.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ShadowTessellator = NewShadowTessellator();
    glReady_ = true;
    // Outside the context's creation, so the loader's message box runs no loop inside it.
    QTimer::singleShot(0, Panel1->GLWidget(), [this] { LoadMapTexture(); });
}

void TForm34::ReadMapPicture()
{
    // The picture is kept in mapPicture_ until LoadMapTexture consumes it.
    mapPicture_ = ReportedPicture(TakeUnconvertedMapPicture(Form1->Settings().line(SettingsLine::MapPicture)));
}

void TForm34::LoadMapTexture()
{
    // Does nothing if the context is already released or cannot be made current.
    if (!glReady_ || !Panel1->MakeCurrent())
        return;
    GLuint reserved = 0;
    glGenTextures(1, &reserved);
    mapTexture_ = reserved;
    if (mapPicture_ && TextureFromPicture(*mapPicture_, mapTexture_))
        glDeleteTextures(1, &reserved);
    mapPicture_.reset();   // the texture holds it now
    // The texture is bound with nearest filtering for both shrinking and enlarging, and a repaint
    // is queued.
    glBindTexture(GL_TEXTURE_2D, mapTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Panel1->GLWidget()->update();
}

void TForm34::ReleaseGl()
{
    if (!glReady_)
        return;
    // glReady_ is cleared before making the context current, so a later call returns early even
    // when MakeCurrent fails.
    glReady_ = false;
    if (!Panel1->MakeCurrent())
        return;
    if (mapTexture_ != 0) {
        const GLuint texture = mapTexture_;
        glDeleteTextures(1, &texture);
        mapTexture_ = 0;
    }
    DeleteShadowTessellator(ShadowTessellator);
    ShadowTessellator = nullptr;
    Panel1->DoneCurrent();
}

void TForm34::FormResize(int width, int height)
{
    // The projection works in device pixels: a 500-wide panel at ratio 1.5 gives 750.
    const qreal ratio = Panel1->GLWidget()->devicePixelRatioF();
    SetMapProjection(qRound(width * ratio), qRound(height * ratio));
}

void TForm34::FormPaint()
{
    if (!glReady_)
        return;
    RenderDayNightMap({&sky_, mapTexture_, TrackBar1->Position(), ShadowTessellator});
}

void TForm34::ComputeSky(const LocalClockReading& reading)
{
    // The terminator body is read from the menu on every tick, so a change in N2 shows at the next
    // tick.
    sky_ = ComputeDayNightSky(reading, UtcOffsetHours,
                              N2->Checked() ? TerminatorBody::Moon : TerminatorBody::Sun);
    Edit1->SetText(FloatText(sky_.UniversalTimeHours));
}

void TForm34::Timer1Timer()
{
    const QDateTime now = platform::clock().now();
    const QDate date = now.date();
    const QTime time = now.time();
    // Seconds are passed as 0, so positions change only from minute to minute.
    ComputeSky({date.year(), date.month(), date.day(), time.hour(), time.minute(), 0});
    // Hidden, the map only keeps its positions current.
    if (Visible() && Panel1->HasContext())
        Panel1->GLWidget()->update();
}

void TForm34::FormShow()
{
    // Without the log page, the map lies along the bottom of the main window. With a 800-high
    // window, a 200-high panel and a 20-high status bar, y = 800 - 225 = 575 and the height is
    // 195.
    if (!Form5->Visible()) {
        const int panel = Form1->AutoPanel3->Height();
        SetBounds(2, Form1->Height() - (panel + Form1->StatusBar1->Height() + 5), Screen->Width() - 4,
                  panel - 5);
    }
    SettingsStore& settings = Form1->Settings();
    // When N93 is checked, a stored rectangle overrides that placement.
    if (const auto kept = Form1->N93->Checked() ? settings.windowRectangle(SettingsLine::MapWindow) : std::nullopt)
        SetBounds(kept->left, kept->top, kept->width, kept->height);
    const std::pair<const char*, TMenuItem*> maps[] = {{"1", N11}, {"2", N21}, {"3", N31}, {"4", N41}};
    // Checks the map item whose key matches the stored picture line; any other value leaves N11
    // checked.
    for (const auto& [line35, item] : maps) {
        if (settings.line(SettingsLine::MapPicture) == QLatin1String(line35))
            item->SetChecked(true);
    }
    const QString offset = settings.line(SettingsLine::MapUtcOffset);
    // An empty stored offset falls back to "3". Text that is no number raises from StrToInt and
    // leaves UtcOffsetHours unchanged.
    Edit2->SetText(offset.isEmpty() ? QStringLiteral("3") : offset);
    UtcOffsetHours = StrToInt(Edit2->Text());
    // The first frame shown already uses the stored offset.
    Timer1Timer();
}

void TForm34::N1Click()
{
    // Each toggle also stores the offset text, whichever way the panel goes.
    if (N1->Checked()) {
        AutoPanel1->SetVisible(false);
        N1->SetCaption(QStringLiteral("Показать панель настройки"));
        N1->SetChecked(false);
    } else {
        N1->SetChecked(true);
        AutoPanel1->SetVisible(true);
        N1->SetCaption(QStringLiteral("Скрыть панель настройки"));
    }
    // Converted first: a text that is no number leaves the stored offset as it was.
    const int hours = StrToInt(Edit2->Text());
    Form1->Settings().setLine(SettingsLine::MapUtcOffset, Edit2->Text());
    UtcOffsetHours = hours;
}

void TForm34::ChooseMap(TMenuItem* item, const char* line35)
{
    // Auto-check has already checked the clicked item, so its key is stored. The restart notice
    // appears either way, because the picture is only read at creation.
    if (item->Checked())
        Form1->Settings().setLine(SettingsLine::MapPicture, QString::fromLatin1(line35));
    Application->MessageBox(QStringLiteral("Для вступления изменений в силу - необходимо перезапустить программу"),
                            QStringLiteral("Внимание!"), MB_OK);
}

void TForm34::N11Click() { ChooseMap(N11, "1"); }
void TForm34::N21Click() { ChooseMap(N21, "2"); }
void TForm34::N31Click() { ChooseMap(N31, "3"); }
void TForm34::N41Click() { ChooseMap(N41, "4"); }

void TForm34::Button2Click()
{
    // Stops the timer when it runs and starts it when stopped; Button1 is visible only while
    // stopped.
    const bool stop = Timer1->Enabled();
    Timer1->SetEnabled(!stop);
    Button1->SetVisible(stop);
}
