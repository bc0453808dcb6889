#pragma once

#include "dcl/dclcomponent.h"
#include "dcl/dcltypes.h"
#include "toolkit/tstream.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TDclCustomContainer;

// Raised for a picture operation the list cannot do ("Invalid image size", "Too many images").
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// Item flag bits in a list stream.
namespace dclitem {
constexpr std::uint8_t Compressed = 0x01, HasDescription = 0x02, HasIdent = 0x04, HasContent = 0x08,
                       FormatMono = 0x10, Format4Bit = 0x20, Format8Bit = 0x40, FormatMask = 0x70;
} // namespace dclitem

enum TDclSavePixelFormat : std::uint8_t { spfDefault, spfMono, spf4bit, spf8bit };
// The colour argument of the graphic block writer for a pixel format.
int PixelFormatColors(TDclSavePixelFormat Format);
std::uint8_t PixelFormatFlags(TDclSavePixelFormat Format);
TDclSavePixelFormat PixelFormatFromFlags(std::uint8_t Flags);

// One entry of a list: a description, an identifier and the list's compression choice.
class TDclListItem : public TDclCustomComponent {
public:
    explicit TDclListItem(TDclCustomContainer* Container = nullptr);

    QString Description;
    std::uint16_t Ident = 0;
    bool Compressed = false;
    TDclCustomContainer* Container() const { return container_; }
    void SetContainer(TDclCustomContainer* Container) { container_ = Container; }

    void Change() override;   // the container hears it too

    // The item stream: flags, then description, identifier and content as the flags say.
    void WriteItem(TStream& Stream);
    void ReadItem(TStream& Stream);
    virtual void Assign(const TDclListItem* Source);

protected:
    virtual bool HasContent() const { return false; }
    virtual std::uint8_t FormatFlags() const { return 0; }
    virtual void SetFormatFlags(std::uint8_t) {}
    // Called with the content flag as read; without it the content is cleared.
    virtual void WriteContent(TStream&) {}
    virtual void ReadContent(TStream&, bool /*present*/) {}

private:
    TDclCustomContainer* container_;
};

// Container kinds with their file signatures and extensions.
constexpr int kUnknownContainerKind = 6;
QString ContainerSignature(int Kind);
// With Dot, a non-empty extension gets a leading ".".
QString ContainerExtension(int Kind, bool Dot);

// A list of items of one class that stores itself in streams and container files.
class TDclCustomContainer : public TDclBaseController {
public:
    TDclCustomContainer(TComponent* Owner, int Kind);
    ~TDclCustomContainer() override;

    bool DefaultCompressed = false;
    TDclPathPrefix PathPrefix = ppProgram;
    std::uint8_t StorageMode = 0;   // 0 .. 4
    QString FileName;
    int Kind() const { return kind_; }

    int Count() const { return int(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    TDclListItem* Items(int Index) const;
    // Adds the item (a new one of the item class when null) and answers it.
    TDclListItem* Add(TDclListItem* Item = nullptr);
    void Clear();
    virtual void Assign(const TDclCustomContainer* Source);

    void SaveToStream(TStream& Stream, bool WithOffsets);
    void LoadFromStream(TStream& Stream, bool WithOffsets);
    void SaveToFile(const QString& hostPath);
    void LoadFromFile(const QString& hostPath);
    // Reads one item (by its index in the file) into Item; a file of another kind raises
    // "Cannot open file <name>".
    void LoadItemFromFile(const QString& hostPath, int Index, TDclListItem* Item);

    virtual TDclListItem* NewItem() = 0;

protected:
    virtual void AssignSettings(const TDclCustomContainer* Source);

private:
    int kind_;
    std::vector<std::unique_ptr<TDclListItem>> items_;
};

// A container file's header: its kind (kUnknownContainerKind for an unknown signature) and
// its offset table.
struct TDclContainerHeader {
    int Kind = kUnknownContainerKind;
    std::vector<std::int32_t> Offsets;
};
TDclContainerHeader ReadContainerHeader(TStream& Stream);
