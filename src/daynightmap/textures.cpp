/*
 * Turns decoded pictures into OpenGL textures. TextureFromFile reads with ReadPictureUnconverted,
 * ReportedPicture shows any reader message and passes the picture on, and TextureFromPicture hands
 * the picture's size, format and pixels to MakeMipmappedTexture. On every failure `texture` keeps
 * the value it had.
 */
#include "daynightmap/textures.h"

#include "toolkit/tapplication.h"
#include "toolkit/types.h"

#include <GL/gl.h>
#include <GL/glu.h>

unsigned MakeMipmappedTexture(int width, int height, unsigned format, const unsigned char* pixels)
{
    // Bad input is refused before a texture name exists, so there is nothing to delete.
    if (width <= 0 || height <= 0 || !pixels || (format != GL_RGB && format != GL_RGBA))
        return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (texture == 0)
        return 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Decoded rows are tight; the default alignment of 4 would skew rows of odd widths.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint components = format == GL_RGB ? 3 : GL_RGBA;
    const GLint result = gluBuild2DMipmaps(GL_TEXTURE_2D, components, width, height, format,
                                           GL_UNSIGNED_BYTE, pixels);
    // Restored before the result is checked, so the caller's unpack alignment survives both
    // success and failure.
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    // A nonzero GLU result is an error code; the half-made texture is deleted so its name does not
    // leak.
    if (result != 0) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

std::optional<PendingPicture> ReportedPicture(PendingLoad load)
{
    // A load can carry a message and still hold no picture; the message is shown and the picture,
    // if any, is passed on.
    if (load.hasMessage())
        Application->MessageBox(load.text, load.caption, MB_OK);
    return std::move(load.picture);
}

bool TextureFromPicture(PendingPicture& picture, unsigned& texture)
{
    const unsigned made = MakeMipmappedTexture(picture.Width(), picture.Height(), picture.GlFormat(),
                                               picture.Pixels());
    if (made == 0)
        return false;
    texture = made;
    return true;
}

bool TextureFromFile(const QString& name, unsigned& texture, bool fromResource)
{
    std::optional<PendingPicture> picture = ReportedPicture(
        ReadPictureUnconverted(name, fromResource ? PictureSource::Resource : PictureSource::File));
    return picture && TextureFromPicture(*picture, texture);
}
