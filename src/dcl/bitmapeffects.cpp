/*
 * Pixel effects for bitmaps and the objects that configure them. Each dclpixels effect runs a
 * per-pixel function through Map, which clips a source rectangle to both images, places it at an
 * origin in the target and makes every written pixel opaque. TDclAlphaObject keeps a fill, an
 * image-list picture and a blend strength. TDclBitmapEffectObject::Render copies the source
 * rectangle into a work image and applies mirroring, grey, inversion, brightness and the alpha
 * blend in that order. It writes the result to the target and, when buffered, to a cached bitmap
 * that is reused until Change clears bufferValid_.
 */
#include "dcl/bitmapeffects.h"

#include "dcl/bitmaps.h"

#include <QPainter>
#include <array>
#include <cmath>

namespace dclpixels {
namespace {

// Rounds halves up, so that the grey of pure red is 77 (76.5 rounded).
int RoundUp(double v)
{
    return int(std::floor(v + 0.5));
}

// Weights 0.3, 0.59 and 0.11, each product rounded on its own: white gives 77 + 150 + 28 = 255.
struct GrayTables {
    std::array<int, 256> r{}, g{}, b{};
    GrayTables()
    {
        for (int i = 0; i < 256; ++i) {
            r[std::size_t(i)] = RoundUp(0.3 * i);
            g[std::size_t(i)] = RoundUp(0.59 * i);
            b[std::size_t(i)] = RoundUp(0.11 * i);
        }
    }
};

bool TrueColour(const QImage& image)
{
    const auto f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// Blend calls this for each image and throws EDclWrongPixelFormat for anything but the three
// 32-bit formats.
void Check(const QImage& image, const char* name)
{
    if (!TrueColour(image))
        throw EDclWrongPixelFormat(QStringLiteral("Wrong PixelFormat in %1 bitmap!").arg(QLatin1String(name)));
}

// Runs the pixel function over the rectangle, clipped to both pictures.
template <class F>
void Map(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin, F f)
{
    // Example: R at (10,10) sized 5 by 5 with Origin (0,0) sends source pixel (12,11) to target
    // (2,1). Pixels that fall outside the target are skipped.
    const QRect area = R.intersected(Source.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int ty = Origin.y() + y - R.top();
        if (ty < 0 || ty >= Target.height())
            continue;
        for (int x = area.left(); x <= area.right(); ++x) {
            const int tx = Origin.x() + x - R.left();
            if (tx >= 0 && tx < Target.width())
                Target.setPixel(tx, ty, f(Source.pixel(x, y), x, y) | 0xFF000000u);
        }
    }
}

int Clamp255(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

} // namespace

int GrayOf(int Red, int Green, int Blue)
{
    // Built once, on first use. Each argument must be 0 through 255, because it indexes the tables
    // directly.
    static const GrayTables tables;
    return tables.r[std::size_t(Red)] + tables.g[std::size_t(Green)] + tables.b[std::size_t(Blue)];
}

void FlipRows(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin)
{
    // Working on a copy lets Source and Target be the same image, as Render passes them, without
    // reading pixels that were already overwritten.
    const QImage copy = Source.copy(R);
    // Map runs over the copy's own rectangle, so x and y are copy coordinates; each row is
    // mirrored left to right.
    Map(copy, copy.rect(), Target, Origin, [&](QRgb, int x, int y) { return copy.pixel(copy.width() - 1 - x, y); });
}

void FlipColumns(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin)
{
    const QImage copy = Source.copy(R);
    // Here each column is mirrored top to bottom.
    Map(copy, copy.rect(), Target, Origin, [&](QRgb, int x, int y) { return copy.pixel(x, copy.height() - 1 - y); });
}

void GrayScale(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin)
{
    Map(Source, R, Target, Origin, [](QRgb c, int, int) {
        const int g = GrayOf(qRed(c), qGreen(c), qBlue(c));
        return qRgb(g, g, g);
    });
}

void Invert(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin)
{
    Map(Source, R, Target, Origin, [](QRgb c, int, int) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); });
}

void Brightness(const QImage& Source, const QRect& R, QImage& Target, QPoint Origin, int Amount)
{
    Map(Source, R, Target, Origin, [Amount](QRgb c, int, int) {
        // Each channel is shifted and clamped: 230 with Amount 40 gives 255, and 20 with -40 gives
        // 0.
        return qRgb(Clamp255(qRed(c) + Amount), Clamp255(qGreen(c) + Amount), Clamp255(qBlue(c) + Amount));
    });
}

void Blend(const QImage& Image, const QImage& Fill, const QRect& R, QImage& Target, QPoint Origin, float Strength)
{
    Check(Image, "Source 1");
    Check(Fill, "Source 2");
    Check(Target, "Target");
    // The table holds round(d times Strength) for every difference d = image minus fill from -255
    // to 255, so mix is fill plus that value, clamped. Strength 0.6 with image 200 and fill 100
    // gives 100 + 60 = 160. Strength 1 yields the image and 0 the fill.
    std::array<int, 511> table{};
    for (int d = -255; d <= 255; ++d)
        table[std::size_t(d + 255)] = RoundUp(d * double(Strength));
    auto mix = [&](int image, int fill) { return Clamp255(fill + table[std::size_t(image - fill + 255)]); };
    Map(Image, R, Target, Origin, [&](QRgb c, int x, int y) {
        // Where Fill has no pixel, the image pixel stands in, so mix leaves that pixel unchanged.
        const QRgb f = Fill.valid(x, y) ? Fill.pixel(x, y) : c;
        return qRgb(mix(qRed(c), qRed(f)), mix(qGreen(c), qGreen(f)), mix(qBlue(c), qBlue(f)));
    });
}

} // namespace dclpixels

// ---------------------------------------------------------------- alpha object

TDclAlphaObject::TDclAlphaObject()
{
    // Fill changes pass straight on; image-list changes reload the picture first.
    fill_.OnChange = [this](TDclObject*) { Change(); };
    link_.OnChange = [this](TComponent*) { ImageChanged(); };
}

void TDclAlphaObject::SetImageList(TDclCustomImageList* Value)
{
    TDclCustomImageList* const current = ImageList();
    if (Value == current)
        return;
    // The change link moves from the old list to the new one before the picture is reloaded.
    if (current)
        current->UnregisterChangeLink(&link_);
    if (Value)
        Value->RegisterChangeLink(&link_);
    ImageChanged();
}

void TDclAlphaObject::SetImageIndex(int Value)
{
    if (Value == imageIndex_)
        return;
    imageIndex_ = Value;
    ImageChanged();
}

void TDclAlphaObject::SetListIndex(int Value)
{
    if (Value == listIndex_)
        return;
    listIndex_ = Value;
    ImageChanged();
}

void TDclAlphaObject::ImageChanged()
{
    TBitmap& target = fill_.ListBitmap();
    TDclCustomImageList* const list = ImageList();
    // Without a list, or with indices the list rejects, the fill's list bitmap is emptied to 0 by
    // 0.
    if (list && list->ImageValid(listIndex_, imageIndex_))
        list->CopyImageTo(listIndex_, imageIndex_, target);
    else
        target.SetSize(0, 0);
    Change();
}

bool TDclAlphaObject::StrengthStored() const
{
    // Compared at six decimals against 0.6, so a float strength of 0.6 (0.60000002...) counts as
    // the default and is not stored.
    return std::lround(double(strength_) * 1000000) != 600000;
}

void TDclAlphaObject::Assign(const TDclObject* Source)
{
    const auto* alpha = dynamic_cast<const TDclAlphaObject*>(Source);
    if (!alpha)
        return TDclObject::Assign(Source);
    BeginObjectUpdate();
    // The list goes through SetImageList so that the change link moves. Indices and strength are
    // then set directly, and one ImageChanged reloads the picture with them.
    SetImageList(alpha->ImageList());
    imageIndex_ = alpha->imageIndex_;
    listIndex_ = alpha->listIndex_;
    strength_ = alpha->strength_;
    fill_.Assign(&alpha->fill_);
    ImageChanged();
    EndObjectUpdate(true);
}

QString TDclAlphaObject::SummaryText() const
{
    if (!Enabled())
        return QStringLiteral("{Disabled}");
    QString kind;
    switch (fill_.Style()) {
    case sfBrush: kind = QStringLiteral("brush"); break;
    case sfBitmap:
    case sfBitmapList: kind = QStringLiteral("bmp"); break;
    case sfGradient: kind = QStringLiteral("grad"); break;
    default: break;
    }
    // A gradient fill at strength 0.6 reads "{Enabled (grad), strength: 0.600}"; fill styles not
    // listed above leave the kind empty.
    return QStringLiteral("{Enabled (%1), strength: %2}").arg(kind, QString::number(double(strength_), 'f', 3));
}

// ---------------------------------------------------------------- effect object

TDclBitmapEffectObject::TDclBitmapEffectObject()
{
    alpha_.OnChange = [this](TDclObject*) { Change(); };
}

void TDclBitmapEffectObject::Change()
{
    // Any change invalidates the cached result, so the next buffered Render rebuilds it.
    bufferValid_ = false;
    TDclObject::Change();
}

bool TDclBitmapEffectObject::IsActive() const
{
    // Buffered alone does not make the object active.
    return flags_[FlipVertical] || flags_[FlipHorizontal] || flags_[GrayScale] || flags_[Invert] || alpha_.Enabled()
           || brightness_ != 0;
}

void TDclBitmapEffectObject::Render(TBitmap& Source, const TRect& SourceRect, const TRect& TargetRect, TBitmap& Target)
{
    // A valid buffer is drawn at the target's origin, and the source is not read at all.
    if (flags_[Buffered] && bufferValid_ && buffer_) {
        if (QPainter* p = Target.Canvas()->Painter())
            p->drawImage(0, 0, buffer_->Image());
        Target.Canvas()->Release();
        return;
    }
    const int w = SourceRect.Width(), h = SourceRect.Height();
    if (w <= 0 || h <= 0)
        return;
    // The work image spans both the source rectangle and the target. It starts white, then
    // receives the old target and then the source rectangle at (0,0), so target pixels outside the
    // rectangle survive. Example: a 10 by 10 rectangle into a 20 by 5 target gives a 20 by 10 work
    // image.
    QImage work(std::max(w, Target.Width()), std::max(h, Target.Height()), QImage::Format_RGB32);
    work.fill(Qt::white);
    if (Target.Width() > 0) {
        QPainter p(&work);
        p.drawImage(0, 0, Target.Image());
    }
    {
        QPainter p(&work);
        p.drawImage(0, 0, Source.Image(), SourceRect.Left, SourceRect.Top, w, h);
    }
    const QRect area(0, 0, w, h);
    using namespace dclpixels;
    if (flags_[FlipVertical])
        FlipRows(work, area, work, {0, 0});
    if (flags_[FlipHorizontal])
        FlipColumns(work, area, work, {0, 0});
    if (flags_[GrayScale])
        dclpixels::GrayScale(work, area, work, {0, 0});
    if (flags_[Invert])
        dclpixels::Invert(work, area, work, {0, 0});
    if (brightness_ != 0)
        dclpixels::Brightness(work, area, work, {0, 0}, brightness_);
    if (alpha_.Enabled()) {
        // The fill is painted over the w by h area on white, then blended in with the alpha
        // object's strength.
        TBitmap fill(w + 2, h + 2);
        alpha_.FillObject().FillCanvas(fill.Canvas(), Rect(0, 0, w, h), clWhite);
        Blend(work, fill.Image(), area, work, {0, 0}, alpha_.Strength());
    }
    Q_UNUSED(TargetRect);
    SetBitmapImage(Target, work);
    // The buffer holds the same result and is reused until Change clears bufferValid_.
    if (flags_[Buffered]) {
        if (!buffer_)
            buffer_ = std::make_unique<TBitmap>();
        SetBitmapImage(*buffer_, work);
        bufferValid_ = true;
    }
}

void TDclBitmapEffectObject::Assign(const TDclObject* Source)
{
    const auto* effect = dynamic_cast<const TDclBitmapEffectObject*>(Source);
    if (!effect)
        return TDclObject::Assign(Source);
    BeginObjectUpdate();
    // Indices 0 to 3 are copied directly; Buffered goes through SetFlag.
    for (int i = 0; i < 4; ++i)
        flags_[i] = effect->flags_[i];
    SetFlag(Buffered, effect->flags_[Buffered]);
    brightness_ = effect->brightness_;
    alpha_.Assign(&effect->alpha_);
    EndObjectUpdate(true);
}

QString TDclBitmapEffectObject::SummaryText() const
{
    QStringList tags;
    if (alpha_.Enabled()) tags << QStringLiteral("alpha");
    if (flags_[FlipVertical]) tags << QStringLiteral("FV");
    if (flags_[FlipHorizontal]) tags << QStringLiteral("FH");
    if (flags_[GrayScale]) tags << QStringLiteral("GS");
    if (flags_[Invert]) tags << QStringLiteral("INV");
    if (brightness_ != 0) tags << QStringLiteral("B");
    // Alpha with grey gives "{alpha,GS}", and no effect gives "{Disabled}"; Buffered is never
    // listed.
    return QStringLiteral("{%1}").arg(tags.isEmpty() ? QStringLiteral("Disabled") : tags.join(QLatin1Char(',')));
}
