/*
 * Copies and streams the payload of wave and string list items: the base fields first, then the
 * wave or the lines. Both pass the item's Compressed flag to the shared block reader and writer.
 * When ReadContent is told there is no content, it empties the item instead of keeping old data.
 */
#include "dcl/datalists.h"

#include "dcl/dclstreams.h"

void TDclWaveListItem::Assign(const TDclListItem* Source)
{
    TDclListItem::Assign(Source);
    // A source of another item type passes on only the base item's fields.
    if (auto* item = dynamic_cast<const TDclWaveListItem*>(Source))
        Wave.Assign(&item->Wave);
}

void TDclWaveListItem::WriteContent(TStream& Stream)
{
    WriteWaveBlock(Stream, Wave, Compressed);
}

void TDclWaveListItem::ReadContent(TStream& Stream, bool Present)
{
    if (Present)
        ReadWaveBlock(Stream, Wave, Compressed);
    else
        Wave.Assign(nullptr);
}

void TDclStringListItem::Assign(const TDclListItem* Source)
{
    TDclListItem::Assign(Source);
    if (auto* item = dynamic_cast<const TDclStringListItem*>(Source))
        Lines = item->Lines;
}

void TDclStringListItem::WriteContent(TStream& Stream)
{
    WriteStringsBlock(Stream, Lines, Compressed);
}

void TDclStringListItem::ReadContent(TStream& Stream, bool Present)
{
    Lines = Present ? ReadStringsBlock(Stream, Compressed) : QStringList();
}
