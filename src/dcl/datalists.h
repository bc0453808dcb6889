/*
 * Declares two list item types, one holding a TDclWave and the other a QStringList, and a
 * container for each. Each container's NewItem creates its own item type, which is what each
 * Item() accessor relies on when it casts. HasContent counts an empty wave, or a list without
 * lines, as no content, and that value decides what the streaming methods are called with.
 */
#pragma once

#include "dcl/containers.h"
#include "dcl/dclwave.h"

#include <QStringList>

// A sound of a wave list.
class TDclWaveListItem : public TDclListItem {
public:
    using TDclListItem::TDclListItem;
    TDclWave Wave;
    void Assign(const TDclListItem* Source) override;

protected:
    bool HasContent() const override { return !Wave.IsEmpty(); }
    void WriteContent(TStream& Stream) override;
    void ReadContent(TStream& Stream, bool Present) override;
};

class TDclWaveList : public TDclCustomContainer {
public:
    explicit TDclWaveList(TComponent* Owner = nullptr) : TDclCustomContainer(Owner, 2) {}
    TDclListItem* NewItem() override { return new TDclWaveListItem(this); }
    // The static_cast assumes every item in this container is a TDclWaveListItem, as NewItem
    // creates.
    TDclWaveListItem* Item(int Index) const { return static_cast<TDclWaveListItem*>(Items(Index)); }
};

// A list of lines of a string list.
class TDclStringListItem : public TDclListItem {
public:
    using TDclListItem::TDclListItem;
    QStringList Lines;
    void Assign(const TDclListItem* Source) override;

protected:
    bool HasContent() const override { return !Lines.isEmpty(); }
    void WriteContent(TStream& Stream) override;
    void ReadContent(TStream& Stream, bool Present) override;
};

class TDclStringList : public TDclCustomContainer {
public:
    explicit TDclStringList(TComponent* Owner = nullptr) : TDclCustomContainer(Owner, 3) {}
    TDclListItem* NewItem() override { return new TDclStringListItem(this); }
    // The static_cast assumes every item is a TDclStringListItem, as NewItem creates.
    TDclStringListItem* Item(int Index) const { return static_cast<TDclStringListItem*>(Items(Index)); }
};
