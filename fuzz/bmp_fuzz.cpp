// BMP pictures: the pixel data must be in the file, so the picture is about its size.

#include "support/picturefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::DecodePicture(DecodeBmp, data, size, 4, 64 << 10, "BMP decode");
    return 0;
}
