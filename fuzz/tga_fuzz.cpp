// TGA pictures: a run-length packet of a count byte and a pixel gives at most 128 pixels.

#include "support/picturefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::DecodePicture(DecodeTga, data, size, 128, 64 << 10, "TGA decode");
    return 0;
}
