// The hint markup renderer: any bytes, read as a UTF-8 hint text, are measured on a scratch
// bitmap and drawn onto a small one without a crash and within bounded memory, and both passes
// report the same size.

#include "components/sthtml.h"
#include "support/fuzzsupport.h"

#include <QString>

namespace {

TRect RenderOnto(TBitmap& bitmap, const QString& text, const TRect& rect)
{
    // The hint window's starting font.
    TFont* font = bitmap.Canvas()->Font();
    font->SetName(QStringLiteral("DejaVu Sans"));
    font->SetSize(8);
    font->SetColor(clBlack);
    TstHtml html;
    html.Init(&bitmap, text, rect);
    TRect used{};
    html.Render(used);
    return used;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // Font engines and glyphs of sizes not seen before are cached for the process.
    fuzz::MemoryBound bound(256 * size + (64 << 20), "hint markup render");
    TBitmap scratch(1, 1);
    const TRect measured = RenderOnto(scratch, text, Rect(0, 0, 230, 0));
    TBitmap body(64, 32);
    // The layout does not depend on the rectangle's right and bottom: no wrapping, no clipping.
    const TRect drawn = RenderOnto(body, text, Rect(0, 0, 64, 32));
    fuzz::Check(measured.Right == drawn.Right && measured.Bottom == drawn.Bottom,
                "the drawing takes the size measured");
    return 0;
}
