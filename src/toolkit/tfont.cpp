#include "toolkit/tfont.h"

#include "toolkit/classicfonts.h"

#include <cstdlib>

TFont::TFont() = default;

void TFont::SetName(const QString& name)
{
    if (name_ != name) {
        name_ = name;
        Changed();
    }
}

void TFont::SetSize(int points)
{
    if (size_ != points) {
        size_ = points;
        Changed();
    }
}

void TFont::SetColor(TColor color)
{
    if (color_ != color) {
        color_ = color;
        Changed();
    }
}

void TFont::SetStyle(unsigned style)
{
    if (style_ != style) {
        style_ = style;
        Changed();
    }
}

void TFont::Assign(const TFont& other)
{
    name_ = other.name_;
    size_ = other.size_;
    color_ = other.color_;
    style_ = other.style_;
    Changed();
}

QFont TFont::ToQFont() const
{
    // The classic faces are not on Linux; the family is a hint, the size is exact.
    QFont font(InstalledFamily(name_));
    font.setStyleHint(name_.contains(QLatin1String("Times")) ? QFont::Serif : QFont::SansSerif);
    // A negative size is a cell height (a stored font's positive Height); Qt sizes only the em,
    // which the cell exceeds by its small internal leading, so the height is taken as the size.
    font.setPointSize(size_ != 0 ? std::abs(size_) : 8);
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    return font;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}
