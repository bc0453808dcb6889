/*
 * Holds a font's name, size, colour and style bits; each setter calls OnChange only when its value
 * differs, Assign always does, and ToQFont builds the matching QFont.
 */
#pragma once

#include "toolkit/types.h"

#include <QFont>
#include <functional>

// Styles combine as bits: bold italic is 3.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A font description with its colour; owners apply it to their widget on every change.
class TFont {
public:
    TFont();

    QString Name() const { return name_; }
    int Size() const { return size_; }
    TColor Color() const { return color_; }
    unsigned Style() const { return style_; }
    void SetName(const QString& name);
    // A negative size is a cell height; ToQFont uses its absolute value, and 0 gives 8 points.
    void SetSize(int points);
    void SetColor(TColor color);
    void SetStyle(unsigned style);
    void Assign(const TFont& other);

    QFont ToQFont() const;
    std::function<void()> OnChange;

private:
    void Changed();
    QString name_ = QStringLiteral("MS Sans Serif");
    int size_ = 8;
    TColor color_ = clWindowText;
    unsigned style_ = 0;
};
