#pragma once

#include "toolkit/tcanvas.h"

#include <QString>
#include <optional>
#include <memory>
#include <vector>

// Draws a text with a few markup tags (<B>, <I>, <BR>, <P ALIGN=...>, <FONT SIZE COLOR FACE>
// and their closing tags; "<<" shows one "<") onto a bitmap's canvas, starting from the
// canvas's font, and reports the size it used. Lines end only at <BR> and <P>.
class TstHtml {
public:
    TstHtml() = default;
    ~TstHtml() = default;
    TstHtml(const TstHtml&) = delete;
    TstHtml& operator=(const TstHtml&) = delete;

    void Init(TBitmap* bitmap, const QString& text, const TRect& rect);
    // Draws the text and returns (0, 0, widest line, used height). A tag without its ">" ends
    // the drawing there; the sizes are then left unfinished.
    void Render(TRect& out);

    enum Alignment { alignLeft, alignRight, alignCenter };
    Alignment ParagraphAlignment() const { return alignment_; }

private:
    void Output(int from, int to);
    void NewLine();
    void ProcessTag(const QString& tag);
    void ApplyAttributes(const QString& tag, bool font);
    TCanvas* Canvas() { return bitmap_->Canvas(); }

    TBitmap* bitmap_ = nullptr;
    QString text_;
    QString upper_;
    TRect rect_;
    int x_ = 0, y_ = 0;
    int widest_ = 0, usedHeight_ = 0, lineWidth_ = 0, lineHeight_ = 0;
    Alignment alignment_ = alignLeft;
    std::vector<std::unique_ptr<TFont>> fonts_;
};

// The font sizes the markup may set, in points: outside them a hint is unreadable, or too big to
// draw at all.
constexpr int kMinMarkupFontSize = 1, kMaxMarkupFontSize = 72;

// The size a SIZE attribute gives a font of `current` points: "+n" raises, "-n" lowers, a bare
// number sets; the result kept within the limits above. nullopt when the value is not a whole
// number.
std::optional<int> MarkupFontSize(int current, const QString& value);

// A colour of the markup: a name ("RED") or six hexadecimal digits read as red, green, blue
// (with or without "#"); nullopt for anything else.
std::optional<TColor> MarkupColor(const QString& value);
