// History lists: no crash, bounded memory, and the items written back read the same.

#include "app/historylist.h"
#include "support/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    QStringList items;
    {
        // A file of line ends alone is the densest: a list entry for each byte.
        fuzz::MemoryBound bound(64 * std::size_t(size) + (64 << 10), "history read");
        items = DecodeHistoryList(bytes);
    }
    fuzz::Check(DecodeHistoryList(EncodeHistoryList(items)) == items, "written items read back");
    return 0;
}
