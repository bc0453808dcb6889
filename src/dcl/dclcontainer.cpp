/*
 * Holds one image, bitmap, wave and string list per container, plus a lazily made process-wide
 * default container. Each list's OnChange goes to ListChanged, which at design time copies the
 * changed list into the default container's list of the same kind. The reference helpers translate
 * between the default bitmap and image lists and their stored signatures.
 */
#include "dcl/dclcontainer.h"

#include <memory>

namespace {

std::unique_ptr<TDclContainer> defaultContainer;

} // namespace

TDclContainer::TDclContainer(TComponent* Owner)
    : TDclBaseController(Owner), bitmapList_(new TDclBitmapList(this)), imageList_(new TDclImageList(this)),
      waveList_(new TDclWaveList(this)), stringList_(new TDclStringList(this))
{
    // Kinds 0 to 3 are the four lists, numbered as ListOfKind numbers them.
    for (int kind = 0; kind < 4; ++kind)
        ListOfKind(kind)->OnChange = [this](TComponent* Sender) { ListChanged(Sender); };
}

TDclContainer::~TDclContainer()
{
    // Unhooked so that no list change reaches this container once it is being destroyed.
    for (int kind = 0; kind < 4; ++kind)
        ListOfKind(kind)->OnChange = nullptr;
}

TDclCustomContainer* TDclContainer::ListOfKind(int Kind) const
{
    switch (Kind) {
    case 0: return imageList_;
    case 1: return bitmapList_;
    case 2: return waveList_;
    case 3: return stringList_;
    default: return nullptr;
    }
}

void TDclContainer::ListChanged(TComponent* Sender)
{
    // The default container itself, or a missing default, is skipped, so a list is never copied
    // into itself.
    if (!(ComponentState() & csDesigning) || this == defaultContainer.get() || !defaultContainer)
        return;
    auto* list = static_cast<TDclCustomContainer*>(Sender);
    defaultContainer->ListOfKind(list->Kind())->Assign(list);
}

TDclContainer* DefaultContainer()
{
    if (!defaultContainer)
        defaultContainer = std::make_unique<TDclContainer>();
    return defaultContainer.get();
}

void FreeDefaultContainer()
{
    defaultContainer.reset();
}

QString DefaultListReference(const TDclCustomContainer* List)
{
    if (!List || !defaultContainer)
        return {};
    if (List == defaultContainer->BitmapList() || List == defaultContainer->ImageList())
        return ContainerSignature(List->Kind());
    return {};
}

// Unlike DefaultListReference, resolving creates the default container if it does not exist yet.
TDclCustomImageList* ResolveDefaultListReference(const QString& Reference)
{
    if (Reference == ContainerSignature(1))
        return DefaultContainer()->BitmapList();
    if (Reference == ContainerSignature(0))
        return DefaultContainer()->ImageList();
    return nullptr;
}
