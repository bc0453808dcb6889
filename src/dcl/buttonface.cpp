/*
 * Paints button faces for each TDclUserButtonStyle. It either goes through the platform theme
 * service, with a class, part and state chosen by ButtonFaceThemePart, or draws by hand with
 * fills, edges and frames. State codes 3, 4, 6 and 7 count as pressed, and 1 and 7 as disabled. On
 * the hand-drawn paths, DrawButtonFace narrows R to the content area: 3 pixels in, shifted one
 * down-right when pressed. The themed path leaves R as it was.
 */
#include "dcl/buttonface.h"

#include "dcl/dclapplication.h"
#include "dcl/edges.h"
#include "dcl/geometry.h"
#include "platform/themes.h"

using namespace dclface;

namespace {

bool Pressed(int state)
{
    // State 7 is both pressed and disabled.
    return state == 3 || state == 4 || state == 6 || state == 7;
}

bool Disabled(int state)
{
    return state == 1 || state == 7;
}

TRect Shrunk(const TRect& r, int d)
{
    return InflatedRect(r, -d);
}

void HLine(TCanvas* c, int x0, int x1, int y, TColor color)
{
    c->Brush()->SetColor(color);
    // Fills row y from x0 to x1 with color; the brush keeps that colour afterwards.
    c->FillRect(Rect(x0, y, x1, MovedBy(y, 1)));
}

void VLine(TCanvas* c, int x, int y0, int y1, TColor color)
{
    c->Brush()->SetColor(color);
    c->FillRect(Rect(x, y0, MovedBy(x, 1), y1));
}

void Corners4(TCanvas* c, const TRect& r)
{
    // The far corners are taken one in from Right and Bottom, and each corner is painted in the
    // button face colour.
    const int right = MovedBy(r.Right, -1), bottom = MovedBy(r.Bottom, -1);
    for (TPoint p : {TPoint{r.Left, r.Top}, TPoint{right, r.Top}, TPoint{r.Left, bottom}, TPoint{right, bottom}})
        c->SetPixel(p.X, p.Y, clBtnFace);
}

void FillChecked(TCanvas* c, const TRect& r, TColor color)
{
    // The pattern fills whatever style an earlier caption left the brush in.
    TBrush* brush = c->Brush();
    const TBrushStyle style = brush->Style();
    brush->SetStyle(bsSolid);
    brush->SetBitmap(DclApplication()->PatternBitmap(color)->Image());
    c->FillRect(r);
    // The pattern is removed again so later fills with this brush are plain.
    brush->SetBitmap(QImage());
    brush->SetStyle(style);
}

void FocusRect(TCanvas* c, const TRect& r)
{
    c->Font()->SetColor(clBlack);
    c->DrawFocusRect(r);
}

} // namespace

TDclThemedPart ButtonFaceThemePart(TDclUserButtonStyle Style, bool Hot, unsigned Flags, int State)
{
    const bool hot = Hot || (Flags & dclface::Hot);
    if (Style == ubsCombo) {
        // Disabled is tested first, so state 7 draws disabled rather than pressed.
        const int state = Disabled(State) ? 4 : Pressed(State) ? 3 : hot ? 2 : 1;
        return {"COMBOBOX", 1, state};
    }
    if ((Style >= ubsIdeFlat && Style <= ubsExplorerColored) || Style == ubsOffice || Style == ubsOfficeTransp) {
        // Part 3 is a drop-down, 4 a split drop-down and 1 anything else.
        const int part = (Flags & DropDown) ? ((Flags & Split) ? 4 : 3) : 1;
        // Order matters here. State 4 or 6 gives 3 whether hot or not, while State 3 gives 6 when
        // hot and 5 when not.
        int state = 1;
        if (Disabled(State))
            state = 4;
        else if (State == 4 || State == 6)
            state = 3;
        else if (hot)
            state = State == 3 ? 6 : 2;
        else if (State == 3)
            state = 5;
        return {"TOOLBAR", part, state};
    }
    // The default look shows only when the button is neither disabled, pressed nor hot.
    const int state = Disabled(State) ? 4 : Pressed(State) ? 3 : hot ? 2 : (Flags & Default) ? 5 : 1;
    return {"BUTTON", 1, state};
}

bool DrawButtonFace(TControl*, TCanvas* Canvas, bool Hot, TColor Color, unsigned Flags, int State,
                    TDclUserButtonStyle Style, TRect& R)
{
    const bool pressed = Pressed(State), hot = Hot || (Flags & dclface::Hot), focused = Flags & Focused;
    if (Flags & Themed) {
        const TDclThemedPart part = ButtonFaceThemePart(Style, Hot, Flags, State);
        TRect r = R;
        // Button parts are drawn one pixel larger on each side.
        if (QLatin1String(part.ThemeClass) == QLatin1String("BUTTON"))
            r = InflatedRect(r, 1);
        // A face larger than int holds is themed where it can show.
        if (WideWidth(r) > std::numeric_limits<int>::max() || WideHeight(r) > std::numeric_limits<int>::max())
            r = Canvas->VisibleRect(r);
        // Negative sizes become a width or height of 0.
        platform::themeService().drawBackground(QString::fromLatin1(part.ThemeClass), part.Part, part.State,
                                                QRect(r.Left, r.Top, int(std::max<std::int64_t>(0, WideWidth(r))),
                                                      int(std::max<std::int64_t>(0, WideHeight(r)))));
        // The focus rectangle uses R 3 pixels in; R itself is not narrowed on this path.
        if (focused)
            FocusRect(Canvas, Shrunk(R, 3));
        return true;
    }

    const TRect face = R;
    // Sets R to the content rectangle; each hand-drawn path calls it last.
    auto content = [&] {
        R = Shrunk(face, 3);
        if (pressed)
            R = OffsetRectBy(R, 1, 1);
    };

    if (Style == ubsOffice || Style == ubsOfficeTransp) {
        TColor fill = Color;
        // The fill for hot with State 3 wins over the plain pressed and plain hot fills.
        if (hot && State == 3)
            fill = 0xE0A88D;
        else if (pressed)
            fill = 0xF7DFD6;
        else if (hot)
            fill = 0xEFD3C6;
        if (fill != Color) {
            Canvas->Pen()->SetStyle(psSolid);
            Canvas->Pen()->SetColor(0xC66931);
            Canvas->Brush()->SetColor(fill);
            Canvas->Rectangle(face);
        } else if (Style == ubsOffice) {
            Canvas->Pen()->SetStyle(psSolid);
            Canvas->Pen()->SetColor(Color);
            Canvas->Brush()->SetColor(Color);
            Canvas->Rectangle(face);
        }
        if (focused)
            FocusRect(Canvas, Shrunk(face, 3));
        content();
        // This is the one path that answers false.
        return false;
    }

    // kind picks the edge drawing in the switch below; a kind with no case draws no edge.
    int kind = int(Style) + 1;
    if (Style == ubsIde)
        kind = 5;
    else if (Style == ubsWin40)
        kind = (Flags & Alternative) ? 2 : 3;
    else if (Style >= ubsIdeFlat && Style <= ubsExplorerColored)
        kind = 4;
    else if (Style == ubsCombo)
        kind = 10;
    const bool explorer = Style == ubsExplorer || Style == ubsExplorerColored;

    TRect r = face;
    // Explorer styles paint no background. State 3 gets the checked pattern, except a hot kind 4
    // face, which is filled plain.
    if (!explorer) {
        if (State == 3 && !(kind == 4 && hot))
            FillChecked(Canvas, r, Color);
        else {
            Canvas->Brush()->SetColor(Color);
            Canvas->FillRect(r);
        }
    }
    // A focused or default face that is not pressed gets an extra outer edge. r then shrinks by
    // one so the style's own edges go inside it.
    if ((Flags & (Focused | Default)) && !pressed) {
        DrawEdgeAdjusted(Canvas, r, BDR_SUNKENOUTER, BF_TOPLEFT | dcledge::Soft);
        DrawEdgeAdjusted(Canvas, r, BDR_RAISEDOUTER, BF_BOTTOMRIGHT | ((Flags & FillMiddle) ? dcledge::Middle : 0));
        if (Style == ubsWin31 && (Flags & Corners))
            Corners4(Canvas, r);
        r = Shrunk(r, 1);
    }
    switch (kind) {
    case 1:
        DrawEdgeAdjusted(Canvas, r, BDR_SUNKENOUTER, BF_TOPLEFT | dcledge::Soft);
        DrawEdgeAdjusted(Canvas, r, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        if (Flags & Corners)
            Corners4(Canvas, r);
        r = Shrunk(r, 1);
        if (pressed) {
            DrawEdgeAdjusted(Canvas, r, BDR_SUNKENINNER, BF_TOPLEFT);
        } else {
            DrawEdgeAdjusted(Canvas, r, BDR_RAISEDINNER, dcledge::All);
            DrawEdgeAdjusted(Canvas, r, BDR_RAISEDINNER, dcledge::All);
        }
        break;
    case 2:
        if (!pressed)
            DrawEdgeStyled(Canvas, r, lsRaisedspb, 0);
        else if (Flags & AltPressed)
            DrawEdgeAdjusted(Canvas, r, dcledge::Sunken, dcledge::All);
        else
            DrawEdgeStyled(Canvas, r, lsLowered, 0);
        break;
    case 3:
        if (pressed) {
            FrameColor(Canvas, r, clBlack);
            FrameColor(Canvas, Shrunk(r, 1), 0x808080);
        } else if (focused) {
            DrawEdgeAdjusted(Canvas, r, BDR_RAISEDOUTER, dcledge::All | dcledge::Soft);
            DrawEdgeAdjusted(Canvas, r, BDR_RAISEDINNER, BF_BOTTOMRIGHT | dcledge::Adjust);
        } else {
            DrawEdgeStyled(Canvas, r, lsRaisedspb, 0);
        }
        break;
    case 4:
        if ((Style == ubsIdeFlat || Style == ubsNavigator) && (pressed || hot)) {
            FrameColor(Canvas, r, clBlack);
            r = Shrunk(r, 1);
        }
        if (pressed)
            DrawEdgeAdjusted(Canvas, r, BDR_SUNKENOUTER, dcledge::All);
        else if (hot)
            DrawEdgeAdjusted(Canvas, r, BDR_RAISEDINNER, dcledge::All);
        break;
    case 5:
        FrameColor(Canvas, r, clBlack);
        if (pressed) {
            const TRect in1 = Shrunk(r, 1);
            // When pressed, only grey lines on the top and left sit inside the black frame.
            HLine(Canvas, in1.Left, in1.Right, in1.Top, 0x808080);
            VLine(Canvas, in1.Left, in1.Top, in1.Bottom, 0x808080);
        } else {
            TRect inner = Shrunk(r, 1);
            DrawEdgeAdjusted(Canvas, inner, BDR_RAISEDINNER, dcledge::All);
        }
        break;
    case 10:
        if (pressed) {
            FrameColor(Canvas, r, 0x808080);
        } else {
            FrameColor(Canvas, r, clBlack);
            // Inside the black frame go button face lines on the top and left, a white frame one
            // pixel further in, and grey lines on its bottom and right.
            const TRect in1 = Shrunk(r, 1);
            HLine(Canvas, in1.Left, in1.Right, in1.Top, clBtnFace);
            VLine(Canvas, in1.Left, in1.Top, in1.Bottom, clBtnFace);
            const int left = MovedBy(in1.Left, 1), top = MovedBy(in1.Top, 1);
            FrameColor(Canvas, Rect(left, top, in1.Right, in1.Bottom), clWhite);
            HLine(Canvas, left, in1.Right, MovedBy(in1.Bottom, -1), 0x808080);
            VLine(Canvas, MovedBy(in1.Right, -1), top, in1.Bottom, 0x808080);
        }
        break;
    case 14:
        if (pressed)
            DrawEdgeAdjusted(Canvas, r, dcledge::Sunken, dcledge::All);
        else if (hot)
            DrawEdgeStyled(Canvas, r, lsRaisedspb, 0);
        else
            DrawEdgeAdjusted(Canvas, r, BDR_RAISEDINNER, dcledge::All);
        break;
    default: break;
    }
    // The focus rectangle goes one pixel further in when pressed.
    if (focused)
        FocusRect(Canvas, Shrunk(face, pressed ? 4 : 3));
    content();
    return true;
}

bool IsHotButtonStyle(TDclUserButtonStyle Style)
{
    switch (Style) {
    case ubsIde:
    case ubsIdeFlat:
    case ubsFlat:
    case ubsNavigator:
    case ubsExplorer:
    case ubsExplorerColored:
    case ubsOffice:
    case ubsOfficeTransp: return true;
    default: return false;
    }
}

int ButtonStyleBorderWidth(int Style)
{
    // Only the low seven bits of Style pick the style.
    switch (TDclUserButtonStyle(Style & 0x7F)) {
    case ubsWin31: return 3;
    case ubsWin40:
    case ubsIde:
    case ubsIdeFlat:
    case ubsNavigator:
    case ubsIntegrated:
    case ubsWin40Ext: return 2;
    default: return 1;
    }
}
