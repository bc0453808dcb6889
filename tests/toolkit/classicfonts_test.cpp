#include "toolkit/classicfonts.h"
#include "toolkit/tapplication.h"
#include "toolkit/tfont.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

// A window's font is asked for by an installed family, and the face drawn is the one Qt finds for
// the classic name through its stand-ins.
TEST(ClassicFonts, AFontOfAClassicFaceDrawsTheFaceQtFindsThroughItsStandIns)
{
    SubstituteClassicFonts();
    for (const char* name : {"MS Sans Serif", "Arial", "Tahoma", "Times New Roman", "Courier New"}) {
        for (unsigned style : {0u, unsigned(fsBold), unsigned(fsItalic)}) {
            TFont font;
            font.SetName(QString::fromLatin1(name));
            font.SetStyle(style);
            QFont byName(QString::fromLatin1(name));
            byName.setPointSize(8);
            byName.setBold(style & fsBold);
            byName.setItalic(style & fsItalic);
            const QFont made = font.ToQFont();
            EXPECT_EQ(QFontInfo(made).family(), QFontInfo(byName).family()) << name << " " << style;
            EXPECT_EQ(made.family(), QFontInfo(byName).family()) << name << " " << style;
            EXPECT_EQ(font.Name(), QString::fromLatin1(name));   // the name itself is kept
        }
    }
    EXPECT_EQ(InstalledFamily(QStringLiteral("DejaVu Serif")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(InstalledFamily(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
}

// The default font names the face Qt would have drawn for the generic name it had.
TEST(ClassicFonts, TheDefaultFontNamesTheFaceItsGenericNameDrew)
{
    const QFont before = QGuiApplication::font();
    const QString drawn = QFontInfo(before).family();
    {
        TApplication application;
        EXPECT_EQ(QGuiApplication::font().family(), drawn);
        EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), drawn);
        EXPECT_EQ(QGuiApplication::font().pointSizeF(), before.pointSizeF());
    }
    QGuiApplication::setFont(before);
}

// A negative size is a cell height, as a stored font's positive Height gives it: it draws at about
// that size, not at a fallback.
TEST(ClassicFonts, ACellHeightSizeDrawsAtThatSize)
{
    struct Case {
        int size, points;
    };
    for (const Case c : {Case{12, 12}, Case{-12, 12}, Case{-20, 20}, Case{0, 8}}) {
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.ToQFont().pointSize(), c.points) << c.size;
    }
}
