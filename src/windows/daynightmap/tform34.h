#pragma once

#include "daynightmap/astronomy.h"
#include "daynightmap/picturedecode.h"
#include "daynightmap/tglpanel.h"
#include "components/autopnl.h"
#include "toolkit/extctrls.h"
#include "toolkit/menus.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"
#include "toolkit/ttrackbar.h"

class GLUtesselator;

// The Earth, Sun and Moon map: a world picture with the night side shaded, the Moon's phase icon
// and the Sun's point, refreshed once a second from the PC clock.
class TForm34 : public TForm {
public:
    explicit TForm34(TComponent* owner);
    ~TForm34() override;

    // The panel and its rendering surface are made when the window first shows or the panel is
    // first reached, not at start-up; so is the offset field with its label, which only the
    // shown window uses.
    BuiltOnUse<TGLPanel> Panel1{controlsOnShow_};
    TAutoPanel* AutoPanel1;
    TPanel* Panel2;
    BuiltOnUse<TLabel> Label5{controlsOnShow_};
    BuiltOnUse<TEdit> Edit2{controlsOnShow_};
    TTrackBar* TrackBar1;
    TEdit* Edit1;
    TButton* Button2;
    TButton* Button1;
    TTimer* Timer1;
    TPopupMenu* PopupMenu1;
    TMenuItem *N1, *N4, *N3, *N2, *N5, *N6, *N11, *N21, *N31, *N41;

    // Hours the PC clock is ahead of UTC, as the map uses it.
    int UtcOffsetHours = 0;
    // Where the Sun and the Moon stood at the last tick.
    const DayNightSky& Sky() const { return sky_; }
    // The map picture's texture (0 before the panel has its rendering context).
    unsigned MapTexture() const { return mapTexture_; }

    void FormCreate();
    void SetupGlView();
    void ReadMapPicture();
    void LoadMapTexture();
    void FormResize(int width, int height);
    void FormPaint();
    void FormShow();
    void Timer1Timer();
    void N1Click();
    void N11Click();
    void N21Click();
    void N31Click();
    void N41Click();
    void Button2Click();

    // Positions for one clock reading with the present offset and terminator choice.
    void ComputeSky(const LocalClockReading& reading);

private:
    void BuildLateParts();
    void ChooseMap(TMenuItem* item, const char* line35);
    void ReleaseGl();

    DayNightSky sky_;
    unsigned mapTexture_ = 0;
    std::optional<PendingPicture> mapPicture_;   // read at creation, converted and uploaded at the first showing
    GLUtesselator* ShadowTessellator = nullptr;
    bool glReady_ = false;
};

extern FormInstance<TForm34> Form34;
