#pragma once

#include "dcl/datalists.h"
#include "dcl/imagelists.h"

// One list of each kind. While a container is being designed, a change of one of its lists is
// copied into the default container's list of that kind.
class TDclContainer : public TDclBaseController {
public:
    explicit TDclContainer(TComponent* Owner = nullptr);
    ~TDclContainer() override;

    TDclBitmapList* BitmapList() const { return bitmapList_; }
    TDclImageList* ImageList() const { return imageList_; }
    TDclWaveList* WaveList() const { return waveList_; }
    TDclStringList* StringList() const { return stringList_; }
    TDclCustomContainer* ListOfKind(int Kind) const;

private:
    void ListChanged(TComponent* Sender);
    TDclBitmapList* bitmapList_;
    TDclImageList* imageList_;
    TDclWaveList* waveList_;
    TDclStringList* stringList_;
};

// The library's default container, made when the library starts.
TDclContainer* DefaultContainer();
void FreeDefaultContainer();

// A control's reference to one of the default lists as it is stored: "DCLBML30", "DCLIML30",
// or empty for any other list.
QString DefaultListReference(const TDclCustomContainer* List);
TDclCustomImageList* ResolveDefaultListReference(const QString& Reference);
