#pragma once

#include "dcl/colorsteps.h"
#include "toolkit/types.h"

class TBitmap;
class TCanvas;
class TComponent;
class TControl;
class TForm;
class TWinControl;

// Offered by controls and components that paint a background for their children.
class IDclBackground {
public:
    virtual ~IDclBackground() = default;
    virtual TBitmap* BackgroundProvider() = 0;
    virtual bool BackgroundActive() = 0;
    virtual void BackDrawArea(TCanvas* Canvas, const TRect& R, const TPoint& Origin) = 0;
    virtual bool UsesParentBackground() = 0;
    virtual TPoint ChildOffset(const TPoint& P) = 0;
    virtual bool IsBackgroundBuffered() = 0;
    virtual void BackgroundChanged() = 0;
    virtual TComponent* Child(int Index) = 0;
    virtual int ChildCount() = 0;
};

bool SupportsInterface(TComponent* Object, IDclBackground*& Intf);
// The first owned component of the form that is not a control and offers a background.
bool FindFormBackground(TForm* Form, IDclBackground*& Intf);
TBitmap* GetBackgroundProvider(TControl* Control);
bool ParentPaintsBackground(TControl* Control);
TPoint GetBackgroundOffset(TControl* Control, const TPoint& P);
// Bitmaps carry no palette here: none.
TDclPaletteHandle GetBackgroundPalette(TControl* Control);
// Tells the children of Parent (or of Sender, when Parent offers no background) other than Sender
// that their background changed. A control whose background changed passes itself as both.
void NotifyBackgroundSiblings(TComponent* Sender, TComponent* Parent);
