/*
 * Tests MakeMipmappedTexture and TextureFromFile against a live OpenGL compatibility context on an
 * offscreen surface. Each test gets a fresh TApplication and a cleared recording responder, so
 * message boxes raised by the code can be counted. The context is made current with unpack
 * alignment set to 4, so the tests can tell whether the helpers read rows tightly and leave that
 * setting as it was. LevelBytes reads back whatever texture is bound to GL_TEXTURE_2D, so the
 * checks depend on each helper leaving its new texture bound.
 */
#include "daynightmap/textures.h"

#include "support/recordingresponder.h"
#include "toolkit/tapplication.h"

#include <GL/gl.h>
#include <QDir>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// 2 x 2 RGB: each row is 6 bytes, so rows only line up when unpacked byte-aligned.
const Bytes kPixels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing first means every box count in a test reflects only that test.
        Responder().Clear();
        app = std::make_unique<TApplication>();
        QSurfaceFormat format;
        // The compatibility profile is needed because the test queries fixed-function state such
        // as GL_TEXTURE_ENV_MODE, which a core profile does not have.
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        ASSERT_TRUE(context.create());
        ASSERT_TRUE(context.makeCurrent(&surface));
        // Something other than 1, as a fresh context has it.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    void TearDown() override
    {
        // The context is released before the application object that it was created under is
        // destroyed.
        context.doneCurrent();
        app.reset();
    }

    // Sizes the buffer from the level's own width and height, then reads with pack alignment 1 so
    // no row padding is written; a 2 x 2 RGB level gives exactly 12 bytes, where alignment 4 would
    // pad each 6-byte row to 8.
    static Bytes LevelBytes(int level, GLenum format, int channels)
    {
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
        Bytes bytes(std::size_t(w) * std::size_t(h) * std::size_t(channels));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, level, format, GL_UNSIGNED_BYTE, bytes.data());
        return bytes;
    }

    std::unique_ptr<TApplication> app;
    QOffscreenSurface surface;
    QOpenGLContext context;
};

TEST_F(TextureTest, MipmappedTextureKeepsTightRowsAndStaysBound)
{
    const unsigned texture = MakeMipmappedTexture(2, 2, GL_RGB, kPixels.data());
    ASSERT_NE(texture, 0u);
    GLint bound = 0, envMode = 0, minFilter = 0, magFilter = 0, unpack = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), texture);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
    EXPECT_EQ(envMode, GL_MODULATE);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    // With unpack alignment 4, GL would read these 6-byte rows as 8-byte rows, so level 0 only
    // matches when the helper unpacks byte-aligned.
    EXPECT_EQ(LevelBytes(0, GL_RGB, 3), kPixels);
    GLint smallest = 0;
    // Level 1 of a 2 x 2 texture is 1 x 1, so a width of 1 shows the mip chain was built.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &smallest);
    EXPECT_EQ(smallest, 1);   // the mipmaps are there
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    EXPECT_EQ(unpack, 4);   // the caller's setting is left as it was

    // RGBA rows are 8 bytes, already a multiple of 4, so this checks only that the format is
    // passed through.
    const Bytes rgba{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
    ASSERT_NE(MakeMipmappedTexture(2, 2, GL_RGBA, rgba.data()), 0u);
    EXPECT_EQ(LevelBytes(0, GL_RGBA, 4), rgba);
}

TEST_F(TextureTest, NothingIsMadeFromUnusableInput)
{
    // Zero width, null data and a format other than RGB or RGBA each give 0.
    EXPECT_EQ(MakeMipmappedTexture(0, 2, GL_RGB, kPixels.data()), 0u);
    EXPECT_EQ(MakeMipmappedTexture(2, 2, GL_RGB, nullptr), 0u);
    EXPECT_EQ(MakeMipmappedTexture(2, 2, GL_LUMINANCE, kPixels.data()), 0u);
}

TEST_F(TextureTest, PictureFileBecomesATextureOrAPlainMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The same 2 x 2 picture as a BMP: rows bottom-up, B G R, padded to 8 bytes.
    QByteArray bmp("BM", 2);
    bmp.append(QByteArray(52, '\0'));
    // BMP header fields: pixel data offset 54, info header size 40, width 2, height 2, one plane,
    // 24 bits per pixel.
    bmp[10] = 54; bmp[14] = 40; bmp[18] = 2; bmp[22] = 2; bmp[26] = 1; bmp[28] = 24;
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 2; ++x) {
            // Row 0 of kPixels is written first, which a bottom-up BMP treats as its bottom row,
            // so the readback match shows the loader keeps GL's bottom-first row order.
            const unsigned char* p = kPixels.data() + (row * 2 + x) * 3;
            bmp.append(char(p[2])).append(char(p[1])).append(char(p[0]));
        }
        bmp.append(QByteArray(2, '\0'));
    }
    // The mixed-case ending still succeeds, so the reader is chosen without regard to case.
    const QString good = dir.filePath(QStringLiteral("small.Bmp"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bmp);
    file.close();

    unsigned texture = 0;
    ASSERT_TRUE(TextureFromFile(good, texture));
    EXPECT_NE(texture, 0u);
    EXPECT_EQ(LevelBytes(0, GL_RGB, 3), kPixels);
    EXPECT_TRUE(Responder().boxes.empty());

    const QString missing = dir.filePath(QStringLiteral("MAP1.bmp"));
    // The preset 77 shows that the out-parameter is left untouched when loading fails.
    unsigned kept = 77;
    EXPECT_FALSE(TextureFromFile(missing, kept));
    EXPECT_EQ(kept, 77u);
    ASSERT_EQ(Responder().boxes.size(), 1u);
    // The message carries the full path that was passed in.
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Error opening ") + missing);
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("BMP Unit"));
    EXPECT_EQ(Responder().boxes[0].flags, MB_OK);

    // An ending no reader knows does nothing and says nothing.
    EXPECT_FALSE(TextureFromFile(dir.filePath(QStringLiteral("small.jpeg")), kept));
    EXPECT_EQ(kept, 77u);
    EXPECT_EQ(Responder().boxes.size(), 1u);
}

} // namespace
