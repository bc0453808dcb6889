#include "support/fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

std::atomic<bool> g_tracking{false};
std::atomic<long long> g_inUse{0};   // bytes allocated minus bytes freed since tracking began
std::atomic<long long> g_peak{0};

void OnMalloc(const volatile void*, std::size_t size)
{
    if (!g_tracking.load(std::memory_order_relaxed))
        return;
    const long long now = g_inUse.fetch_add((long long)size, std::memory_order_relaxed) + (long long)size;
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void OnFree(const volatile void* p)
{
    if (!g_tracking.load(std::memory_order_relaxed) || !p)
        return;
    // Still allocated while the hook runs, so its size can be asked.
    g_inUse.fetch_sub((long long)__sanitizer_get_allocated_size(const_cast<const void*>(p)),
                      std::memory_order_relaxed);
}

} // namespace

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void Check(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

MemoryBound::MemoryBound(std::size_t limitBytes, const char* what) : limit_(limitBytes), what_(what)
{
    g_inUse = 0;
    g_peak = 0;
    g_tracking = true;
}

MemoryBound::~MemoryBound()
{
    g_tracking = false;
    if (Peak() > limit_) {
        std::fprintf(stderr, "fuzz check failed: %s allocated %zu bytes at its peak, more than %zu\n",
                     what_, Peak(), limit_);
        std::abort();
    }
}

std::size_t MemoryBound::Peak() const
{
    return std::size_t(std::max(0LL, g_peak.load()));
}

} // namespace fuzz

// Every target runs with an application object (the toolkit's components need one) on the
// offscreen platform, and a data root of its own.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir root;
    qputenv("TRV_ROOT", root.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    __sanitizer_install_malloc_and_free_hooks(fuzz::OnMalloc, fuzz::OnFree);
    return 0;
}
