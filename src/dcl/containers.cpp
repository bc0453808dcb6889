/*
 * Implements the item containers and their stream and file layouts. A container owns its items and
 * each item points back to it, so an item's Change also marks its container changed. A stream
 * holds a 4-byte count, an optional table of 4-byte offsets, then per item a flags byte followed
 * by an optional description, ident and content. A file prefixes this with a length byte and an
 * 8-character signature naming its kind. Counts read from a stream are checked against the
 * remaining bytes before any item is created.
 */
#include "dcl/containers.h"

#include "dcl/dclstreams.h"
#include "toolkit/tstream.h"

#include <QFileInfo>

namespace {

// All three tables are indexed by container kind. Only kinds 0 to 3 have list classes, and every
// signature is exactly the 8 characters that ReadContainerHeader compares.
const char* const kSignatures[] = {"DCLIML30", "DCLBML30", "DCLWVL30", "DCLSLL30", "DCLGLL50", "DCLRTL50"};
const char* const kExtensions[] = {"iml", "bmp", "wav", "txt", "*", "rtf"};
const char* const kListClasses[] = {"TDclImageList", "TDclBitmapList", "TDclWaveList", "TDclStringList"};

// What is left of the stream: a count read from it may not promise more entries than bytes.
std::int64_t Remaining(TStream& Stream)
{
    return Stream.Size() - Stream.Position();
}

} // namespace

int PixelFormatColors(TDclSavePixelFormat Format)
{
    switch (Format) {
    case spfMono: return 2;
    case spf4bit: return 16;
    case spf8bit: return 256;
    // The default format has no fixed colour count, so it answers -1.
    default: return -1;
    }
}

std::uint8_t PixelFormatFlags(TDclSavePixelFormat Format)
{
    switch (Format) {
    case spfMono: return dclitem::FormatMono;
    case spf4bit: return dclitem::Format4Bit;
    case spf8bit: return dclitem::Format8Bit;
    default: return 0;
    }
}

TDclSavePixelFormat PixelFormatFromFlags(std::uint8_t Flags)
{
    // The flags are tested mono first, then 4-bit, then 8-bit, so a byte carrying several format
    // bits reads as the first one in that order.
    if (Flags & dclitem::FormatMono)
        return spfMono;
    if (Flags & dclitem::Format4Bit)
        return spf4bit;
    if (Flags & dclitem::Format8Bit)
        return spf8bit;
    return spfDefault;
}

TDclListItem::TDclListItem(TDclCustomContainer* Container) : container_(Container)
{
    // A new item takes its compression default from the container it is created for; with a null
    // container the member keeps its own initial value.
    if (Container)
        Compressed = Container->DefaultCompressed;
}

void TDclListItem::Change()
{
    TDclCustomComponent::Change();
    if (container_)
        container_->Change();
}

void TDclListItem::WriteItem(TStream& Stream)
{
    // Each optional part is written only when its bit is set in the flags byte. ReadItem tests the
    // same bits in the same order (description, ident, content), so the two methods must change
    // together.
    std::uint8_t flags = FormatFlags();
    if (Compressed)
        flags |= dclitem::Compressed;
    if (!Description.isEmpty())
        flags |= dclitem::HasDescription;
    if (Ident != 0)
        flags |= dclitem::HasIdent;
    if (HasContent())
        flags |= dclitem::HasContent;
    Stream.WriteBuffer(&flags, 1);
    if (flags & dclitem::HasDescription)
        WriteStreamShortString(Stream, Description);
    if (flags & dclitem::HasIdent)
        WriteStreamInt(Stream, Ident);
    if (flags & dclitem::HasContent)
        WriteContent(Stream);
}

void TDclListItem::ReadItem(TStream& Stream)
{
    std::uint8_t flags = 0;
    Stream.ReadBuffer(&flags, 1);
    Compressed = flags & dclitem::Compressed;
    SetFormatFlags(flags & dclitem::FormatMask);
    Description = flags & dclitem::HasDescription ? ReadStreamShortString(Stream) : QString();
    // A missing ident reads as 0, matching WriteItem, which leaves out an ident of 0. The stored
    // int is cut to 16 bits.
    Ident = flags & dclitem::HasIdent ? std::uint16_t(ReadStreamInt(Stream)) : 0;
    // ReadContent is always called and is told whether content follows.
    ReadContent(Stream, flags & dclitem::HasContent);
}

void TDclListItem::Assign(const TDclListItem* Source)
{
    if (!Source)
        return;
    // Only the description, ident and compression flag are copied here; content is not.
    Description = Source->Description;
    Ident = Source->Ident;
    Compressed = Source->Compressed;
}

QString ContainerSignature(int Kind)
{
    return Kind >= 0 && Kind < 6 ? QString::fromLatin1(kSignatures[Kind]) : QString();
}

QString ContainerExtension(int Kind, bool Dot)
{
    if (Kind < 0 || Kind >= 6)
        return {};
    const QString ext = QString::fromLatin1(kExtensions[Kind]);
    return Dot ? QLatin1Char('.') + ext : ext;
}

TDclCustomContainer::TDclCustomContainer(TComponent* Owner, int Kind) : TDclBaseController(Owner), kind_(Kind) {}

TDclCustomContainer::~TDclCustomContainer()
{
    BeginUpdate();
    items_.clear();
}

TDclListItem* TDclCustomContainer::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? items_[std::size_t(Index)].get() : nullptr;
}

TDclListItem* TDclCustomContainer::Add(TDclListItem* Item)
{
    // A null argument is replaced by an item from NewItem. In either case the container takes
    // ownership and is marked changed.
    if (!Item)
        Item = NewItem();
    Item->SetContainer(this);
    items_.emplace_back(Item);
    Change();
    return Item;
}

void TDclCustomContainer::Clear()
{
    items_.clear();
    Change();
}

void TDclCustomContainer::AssignSettings(const TDclCustomContainer* Source)
{
    DefaultCompressed = Source->DefaultCompressed;
}

void TDclCustomContainer::Assign(const TDclCustomContainer* Source)
{
    if (!Source || Source == this)
        return;
    // Items can only pass between containers of the same kind; the message names both list
    // classes.
    if (Source->Kind() != Kind())
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                                .arg(QLatin1String(kListClasses[Source->Kind()]), QLatin1String(kListClasses[Kind()])));
    BeginUpdate();
    try {
        AssignSettings(Source);
        items_.clear();
        for (const auto& item : Source->items_) {
            TDclListItem* copy = NewItem();
            // Each copy is appended before its Assign runs, so a throw partway through leaves the
            // copies made so far owned by this container. EndUpdate(true) runs on both the normal
            // path and the exception path.
            items_.emplace_back(copy);
            copy->SetContainer(this);
            copy->Assign(item.get());
        }
    } catch (...) {
        EndUpdate(true);
        throw;
    }
    EndUpdate(true);
}

void TDclCustomContainer::SaveToStream(TStream& Stream, bool WithOffsets)
{
    WriteStreamInt(Stream, Count());
    // The table position is remembered and zero-filled first, because an item's offset is known
    // only once the items before it are written. The table is then overwritten and the stream left
    // at its end. For example, a 4-byte count at position 0 followed by two items of 6 and 3 bytes
    // puts the table at 4..11 and the items at 12 and 18.
    const std::int64_t table = Stream.Position();
    std::vector<std::int32_t> offsets;
    if (WithOffsets)
        Stream.WriteBytes(QByteArray(4 * Count(), '\0'));
    for (const auto& item : items_) {
        // Offsets are absolute positions in this stream, not positions relative to the table;
        // LoadItemFromFile seeks straight to them.
        offsets.push_back(std::int32_t(Stream.Position()));
        item->WriteItem(Stream);
    }
    if (!WithOffsets)
        return;
    const std::int64_t end = Stream.Position();
    Stream.SetPosition(table);
    for (std::int32_t offset : offsets)
        WriteStreamInt(Stream, offset);
    Stream.SetPosition(end);
}

void TDclCustomContainer::LoadFromStream(TStream& Stream, bool WithOffsets)
{
    const std::int32_t count = ReadStreamInt(Stream);
    // Every item takes at least its flags byte, and with offsets four more.
    const std::int64_t perItem = WithOffsets ? 5 : 1;
    // For example, a count of 100 with offsets needs at least 500 bytes left; anything less throws
    // before any item is created.
    if (count < 0 || std::int64_t(count) * perItem > Remaining(Stream))
        throw EReadError();
    BeginUpdate();
    try {
        items_.clear();
        if (WithOffsets)
            Stream.SetPosition(Stream.Position() + 4 * std::int64_t(count));
        for (int i = 0; i < count; ++i) {
            TDclListItem* item = NewItem();
            items_.emplace_back(item);
            item->SetContainer(this);
            item->ReadItem(Stream);
        }
    } catch (...) {
        EndUpdate(true);
        throw;
    }
    EndUpdate(true);
}

void TDclCustomContainer::SaveToFile(const QString& hostPath)
{
    TFileStream file(hostPath, TFileStream::fmCreate);
    // The signature goes first as a short string, so the body starts at position 9, where
    // LoadFromFile and ContainerFile seek.
    WriteStreamShortString(file, ContainerSignature(Kind()));
    SaveToStream(file, true);
}

void TDclCustomContainer::LoadFromFile(const QString& hostPath)
{
    TFileStream file(hostPath, TFileStream::fmOpenRead);
    if (ReadContainerHeader(file).Kind != Kind())
        throw Exception(QStringLiteral("%1: %2").arg(QStringLiteral("Cannot open file %s"), hostPath));
    // The header read has already passed the count and the offsets; seeking back to 9 lets
    // LoadFromStream read the count again and skip the table itself.
    file.SetPosition(9);
    LoadFromStream(file, true);
}

void TDclCustomContainer::LoadItemFromFile(const QString& hostPath, int Index, TDclListItem* Item)
{
    TFileStream file(hostPath, TFileStream::fmOpenRead);
    const TDclContainerHeader header = ReadContainerHeader(file);
    if (header.Kind != Kind())
        throw Exception(QStringLiteral("%1: %2").arg(QStringLiteral("Cannot open file %s"), hostPath));
    // The index is checked against the file's own offset table, and the item is read at that
    // absolute offset. Item is dereferenced, so it must not be null.
    if (Index < 0 || Index >= int(header.Offsets.size()))
        throw EReadError();
    file.SetPosition(header.Offsets[std::size_t(Index)]);
    Item->ReadItem(file);
}

TDclContainerHeader ReadContainerHeader(TStream& Stream)
{
    TDclContainerHeader header;
    std::uint8_t length = 0;
    Stream.ReadBuffer(&length, 1);
    const QByteArray signature = Stream.ReadBytes(8);
    // The signature counts only when the length byte is 8. Without a match, Kind keeps its initial
    // value, and if that is kUnknownContainerKind the header comes back with no offsets.
    for (int kind = 0; kind < 6; ++kind)
        if (length == 8 && signature == kSignatures[kind])
            header.Kind = kind;
    if (header.Kind == kUnknownContainerKind)
        return header;
    const std::int32_t count = ReadStreamInt(Stream);
    // Each offset takes 4 bytes, so the count cannot exceed the remaining bytes divided by 4. Each
    // offset read must also be a position inside the stream.
    if (count < 0 || std::int64_t(count) * 4 > Remaining(Stream))
        throw EReadError();
    for (int i = 0; i < count; ++i) {
        const std::int32_t offset = ReadStreamInt(Stream);
        if (offset < 0 || offset >= Stream.Size())
            throw EReadError();
        header.Offsets.push_back(offset);
    }
    return header;
}
