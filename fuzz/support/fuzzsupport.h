#pragma once

// What every fuzz target shares: the application object the toolkit needs, a check that stops
// the run with a message, and a bound on what one input may allocate.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The input as a QByteArray that owns its bytes (the fuzzer's buffer is only borrowed).
QByteArray Bytes(const std::uint8_t* data, std::size_t size);

// Stops the run (a crash to the fuzzer, which keeps the input) when `ok` is false.
void Check(bool ok, const char* what);

// While alive, tracks the largest amount of memory allocated beyond what was in use when it
// started; its end stops the run when that peak exceeded `limitBytes`.
class MemoryBound {
public:
    explicit MemoryBound(std::size_t limitBytes, const char* what);
    ~MemoryBound();
    MemoryBound(const MemoryBound&) = delete;
    MemoryBound& operator=(const MemoryBound&) = delete;

    std::size_t Peak() const;

private:
    std::size_t limit_;
    const char* what_;
};

} // namespace fuzz
