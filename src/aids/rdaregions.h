#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A callsign prefix code (call area digit and first suffix letter) and the region it stands for.
struct RdaPrefixRegion {
    const char* prefix;   // "3A"
    const char* region;   // the region's two-letter RDA code, "MA"
    const char* name;     // the region's name
};

// The 90 prefix codes of the RDA lookup, in their sorted order.
const std::vector<RdaPrefixRegion>& RdaPrefixRegions();

// The text of the lookup file "RDA\<prefix>.txt": the region and its district codes, taken
// from the RDA field's own list.
QStringList RdaFileLines(const RdaPrefixRegion& entry);
