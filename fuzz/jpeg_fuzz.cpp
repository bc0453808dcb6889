// JPEG pictures: at least one bit for each 8 x 8 block, so at most 512 pixels of 4 bytes, and the
// decoder's own block buffers, for each byte of the file.

#include "support/picturefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::DecodePicture(DecodeJpeg, data, size, 4096, 4 << 20, "JPEG decode");
    return 0;
}
