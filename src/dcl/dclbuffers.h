#pragma once

#include "dcl/dclobject.h"
#include "toolkit/tstream.h"

#include <cstdint>
#include <functional>

class TDclBuffer;
using TDclBufferItemEvent = std::function<void(TDclBuffer* Sender, void* Item)>;
using TDclBufferSizeEvent = std::function<void(TDclBuffer* Sender, void* Item, int& Size)>;

// Counts untyped items (blocks from std::malloc unless OnDisposeItem says otherwise), may limit
// their number and stores them in one stream layout.
class TDclBuffer : public TDclObject {
public:
    using Node = void;   // a position in the buffer, opaque to callers

    std::int32_t MaxSize = -1;   // -1: unbounded
    std::int32_t Count() const { return count_; }
    TDclBufferItemEvent OnDisposeItem;
    TDclBufferSizeEvent OnGetItemSize;

    virtual Node* First() const = 0;
    virtual Node* Next(Node* node) const = 0;
    virtual void* ItemOf(Node* node) const = 0;
    virtual bool IsEnd(Node* node) const { return node == nullptr; }
    virtual bool IsEmpty() const = 0;
    virtual bool IsFull() const { return MaxSize != -1 && MaxSize <= count_; }
    // False when the buffer did not take the item: the caller keeps it.
    virtual bool Push(void* Item) = 0;
    virtual void* Pop() = 0;
    virtual void Clear() = 0;
    // Reads the layout: a 4-byte header length, "@DclBufferStream-V0.1@" and a zero byte, then
    // items as a 4-byte size and their bytes. Another header leaves the buffer as it was; a
    // stream that ends inside an item raises EReadError with the items before it kept.
    virtual void LoadFromStream(TStream& Stream);
    virtual void SaveToStream(TStream& Stream);

protected:
    void DisposeItem(void* item);
    std::int32_t count_ = 0;
};

class TDclDynLIFOBuffer : public TDclBuffer {
public:
    struct LinkNode {
        void* item;
        LinkNode* next;    // the next older node
        LinkNode* newer;   // the next newer node: walking from the oldest and dropping it
                           // take constant time
    };

    TDclDynLIFOBuffer() = default;
    ~TDclDynLIFOBuffer() override;
    QString ClassName() const override { return QStringLiteral("TDclDynLIFOBuffer"); }

    bool DropOldest = true;

    Node* First() const override;
    Node* Next(Node* node) const override;
    void* ItemOf(Node* node) const override;
    bool IsEmpty() const override { return head_ == nullptr; }
    // A full buffer drops its oldest item when DropOldest is set (a limit of 1 clears it);
    // otherwise, or with no room at all (a limit of 0 or below), the item is not taken.
    bool Push(void* Item) override;
    void* Pop() override;
    void Clear() override;

private:
    LinkNode* head_ = nullptr;   // the newest
    LinkNode* tail_ = nullptr;   // the oldest
};
