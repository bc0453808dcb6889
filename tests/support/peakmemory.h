#pragma once

// How far the process's resident memory rose at its peak since this object was made. Linux keeps
// the high-water mark in /proc/self/status and starts it afresh when "5" is written to
// /proc/self/clear_refs; memory that is allocated but never touched is not counted.

#include <fstream>
#include <string>

class PeakMemory {
public:
    PeakMemory()
    {
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = StatusKilobytes("VmRSS:");
    }

    // Bytes of peak growth, or -1 where the kernel does not tell.
    long long GrowthBytes() const
    {
        const long long peak = StatusKilobytes("VmHWM:");
        return peak < 0 || start_ < 0 ? -1 : (peak - start_) * 1024;
    }

private:
    static long long StatusKilobytes(const std::string& field)
    {
        std::ifstream status("/proc/self/status");
        std::string key;
        long long value = -1;
        while (status >> key) {
            if (key == field) {
                status >> value;
                return value;
            }
            status.ignore(1 << 12, '\n');
        }
        return -1;
    }

    long long start_ = -1;
};
