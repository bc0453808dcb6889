#pragma once

#include "daynightmap/picturedecode.h"

#include <QString>

// Turning pictures into OpenGL textures with mipmaps. Every call needs a current OpenGL context
// (the legacy 1.1 pipeline with GLU).

// A new 2D texture from tight bottom-up rows (format GL_RGB or GL_RGBA, unsigned bytes), with
// modulate environment, linear filters and GLU mipmaps; the texture stays bound. 0 when the
// texture could not be made.
unsigned MakeMipmappedTexture(int width, int height, unsigned format, const unsigned char* pixels);

// Reads a BMP, JPEG or TGA picture (chosen by the name's ending, compared in upper case) from a
// file or from the program's resources and makes its texture. A reader's failure is shown at
// once in a plain message box and yields false with `texture` unchanged; a name with any other
// ending yields false silently.
bool TextureFromFile(const QString& name, unsigned& texture, bool fromResource = false);

// The two halves of TextureFromFile, for a caller that reads its picture before it has a
// rendering context (the map reads at start-up and uploads at its first showing): the picture of
// a read, a failure shown in the message box; then its texture, `texture` unchanged when none
// could be made.
std::optional<PendingPicture> ReportedPicture(PendingLoad load);
bool TextureFromPicture(PendingPicture& picture, unsigned& texture);
