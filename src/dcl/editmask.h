#pragma once

#include <QString>
#include <functional>
#include <vector>

// Decides the mask character "r": whether `c` may stand at the 1-based position.
using TDclMaskCheck = std::function<bool(int pos, QChar c)>;

// A field mask read position by position: "!" marks the next position required, "\" makes the
// next character a literal that shows and accepts only itself.
class TDclEditMask {
public:
    TDclEditMask() = default;
    explicit TDclEditMask(const QString& mask);

    int Count() const { return int(positions_.size()); }
    bool IsLiteral(int pos) const;
    bool IsRequired(int pos) const;
    // The literal's character, or the blank for a free position.
    QChar ShownAt(int pos, QChar blank) const;
    QString BlankText(QChar blank) const;
    // Whether the position accepts the character; beyond the mask nothing is accepted.
    bool Accepts(int pos, QChar c, const TDclMaskCheck& check = {}) const;
    // The text is as long as the mask and each character fits or is the blank.
    bool Fits(const QString& text, QChar blank, const TDclMaskCheck& check = {}) const;
    // The first required position whose character does not fit (a blank never does); 0 when none.
    int FirstUnfitRequired(const QString& text, QChar blank, const TDclMaskCheck& check = {}) const;

private:
    struct Position {
        QChar kind;   // the mask character, the literal itself, or 0 for one that accepts nothing
        bool required;
        bool literal;
    };
    std::vector<Position> positions_;
};
