/*
 * Implements the untyped item buffers. TDclBuffer disposes items through OnDisposeItem or
 * std::free, and saves or loads them through the subclass's First, Next, ItemOf, Push and Clear.
 * TDclDynLIFOBuffer keeps its items in a doubly linked list. SaveToStream walks from First to the
 * end, which for the LIFO buffer runs oldest to newest, so the Pushes in LoadFromStream rebuild
 * the same order with the newest on top.
 */
#include "dcl/dclbuffers.h"

#include "dcl/dclstreams.h"

#include <cstdlib>
#include <cstring>

namespace {

const QByteArray kHeader("@DclBufferStream-V0.1@");

} // namespace

void TDclBuffer::DisposeItem(void* item)
{
    if (OnDisposeItem)
        OnDisposeItem(this, item);
    else if (item)
        std::free(item);
}

void TDclBuffer::SaveToStream(TStream& Stream)
{
    // The header is written with its terminating zero byte, so for the 22-character header the
    // length field holds 23.
    WriteStreamInt(Stream, std::int32_t(kHeader.size() + 1));
    Stream.WriteBuffer(kHeader.constData(), kHeader.size() + 1);
    for (Node* node = First(); !IsEnd(node); node = Next(node)) {
        void* item = ItemOf(node);
        int size = 0;
        // Without OnGetItemSize every size is 0 and only the size fields are written, so the items
        // load back as uninitialised 1-byte blocks.
        if (OnGetItemSize)
            OnGetItemSize(this, item, size);
        WriteStreamInt(Stream, size);
        if (size > 0)
            Stream.WriteBuffer(item, size);
    }
}

void TDclBuffer::LoadFromStream(TStream& Stream)
{
    const QByteArray header = Stream.ReadBytes(ReadStreamInt(Stream));
    // The header is compared only up to its first zero byte, so the stored terminator does not
    // take part.
    const qsizetype zero = header.indexOf('\0');
    if ((zero < 0 ? header : header.left(zero)) != kHeader)
        return;
    // The buffer is emptied only after the header has matched.
    Clear();
    while (Stream.Position() < Stream.Size()) {
        const QByteArray bytes = Stream.ReadBytes(ReadStreamInt(Stream));
        // A zero-length item still gets a 1-byte block rather than a std::malloc(0) request.
        void* block = std::malloc(std::size_t(bytes.size() ? bytes.size() : 1));
        if (!bytes.isEmpty())
            std::memcpy(block, bytes.constData(), std::size_t(bytes.size()));
        // A bounded buffer that keeps its items refuses the ones beyond its limit; the block
        // is ours to free then.
        if (!Push(block))
            std::free(block);
    }
}

TDclDynLIFOBuffer::~TDclDynLIFOBuffer()
{
    Clear();
}

TDclBuffer::Node* TDclDynLIFOBuffer::First() const
{
    return static_cast<Node*>(tail_);
}

TDclBuffer::Node* TDclDynLIFOBuffer::Next(Node* node) const
{
    return node ? static_cast<Node*>(static_cast<LinkNode*>(node)->newer) : nullptr;
}

void* TDclDynLIFOBuffer::ItemOf(Node* node) const
{
    return node ? static_cast<LinkNode*>(node)->item : nullptr;
}

bool TDclDynLIFOBuffer::Push(void* Item)
{
    if (IsFull()) {
        if (!DropOldest || MaxSize <= 0)
            return false;
        if (MaxSize == 1) {
            Clear();
        } else {
            // The oldest node is dropped by moving tail_ to the next newer node, whose older link
            // must be cleared because it pointed at the freed node. With MaxSize 1 there is no
            // newer node, hence the Clear branch above.
            LinkNode* oldest = tail_;
            tail_ = oldest->newer;
            tail_->next = nullptr;
            DisposeItem(oldest->item);
            delete oldest;
            --count_;
        }
    }
    // The new node's older neighbour is the previous head; in an empty buffer the new node becomes
    // the tail as well.
    auto* node = new LinkNode{Item, head_, nullptr};
    if (head_)
        head_->newer = node;
    else
        tail_ = node;
    head_ = node;
    ++count_;
    return true;
}

void* TDclDynLIFOBuffer::Pop()
{
    if (!head_)
        return nullptr;
    // The item goes to the caller without being disposed.
    LinkNode* node = head_;
    void* item = node->item;
    head_ = node->next;
    if (head_)
        head_->newer = nullptr;
    else
        tail_ = nullptr;
    delete node;
    --count_;
    return item;
}

void TDclDynLIFOBuffer::Clear()
{
    // Walks from newest to oldest and disposes each item; the destructor relies on this to release
    // everything.
    while (head_) {
        LinkNode* node = head_;
        head_ = node->next;
        DisposeItem(node->item);
        delete node;
    }
    tail_ = nullptr;
    count_ = 0;
}
