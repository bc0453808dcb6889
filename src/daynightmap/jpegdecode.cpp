#include "daynightmap/picturedecode.h"
#include "daynightmap/picturedecode_p.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

using namespace picturedecode_p;

namespace {

// libjpeg's default error handler ends the process; ours jumps back to the decoder instead.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool truncated;
};

[[noreturn]] void jumpOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings about corrupt data are counted, not printed. Compressed data that ends while rows still
// need it is a failure, since libjpeg would fill the missing rows with grey; a file that only
// lacks its end marker is whole.
void noteWarning(j_common_ptr cinfo, int level)
{
    auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    if (level < 0) {
        ++errors->pub.num_warnings;
        if (errors->pub.msg_code == JWRN_HIT_MARKER)
            errors->truncated = true;
    }
}

void printNothing(j_common_ptr) {}

// A whole picture codes every 8 x 8 block of every component, and no block in less than one bit
// (a Huffman code is at least one bit long). A header declaring more blocks than the data has
// bits describes a picture the file cannot hold, so no room is made for it. Arithmetic-coded
// pictures are held to the same bound: only a picture of nearly one colour could exceed it.
bool dataCanHold(const jpeg_decompress_struct& cinfo, qsizetype dataSize)
{
    unsigned long long blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c)
        blocks += (unsigned long long)cinfo.comp_info[c].width_in_blocks * cinfo.comp_info[c].height_in_blocks;
    return blocks <= (unsigned long long)dataSize * 8;
}

// Everything touched between setjmp and a longjmp is either a C struct or owned by the caller,
// so the jump skips no destructor.
bool decodeInto(const QByteArray& data, DecodedPicture& picture)
{
    jpeg_decompress_struct cinfo;
    JpegErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = jumpOnError;
    errors.pub.emit_message = noteWarning;
    errors.pub.output_message = printNothing;
    errors.truncated = false;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!sizeAccepted(cinfo.image_width, cinfo.image_height) || !dataCanHold(cinfo, data.size())) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_RGBA; // alpha comes out as 255
    jpeg_start_decompress(&cinfo);

    const std::size_t stride = std::size_t(cinfo.output_width) * 4;
    picture.width = int(cinfo.output_width);
    picture.height = int(cinfo.output_height);
    picture.channels = 4;
    try {
        picture.pixels.resize(stride * cinfo.output_height);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        // The file is stored top-down; the picture is bottom-up.
        JSAMPROW row = picture.pixels.data() + (cinfo.output_height - 1 - cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return !errors.truncated;
}

} // namespace

PictureLoad DecodeJpeg(const QByteArray& data, const QString& name, PictureSource source)
{
    DecodedPicture picture;
    if (decodeInto(data, picture))
        return success(std::move(picture));
    if (source == PictureSource::Resource)
        return failure(QStringLiteral("BMP Unit"), QStringLiteral("Couldn't load JPG Resource - ") + quoted(name));
    return failure(QStringLiteral("BMP Unit"), QStringLiteral("Couldn't load JPG - ") + quoted(name));
}
