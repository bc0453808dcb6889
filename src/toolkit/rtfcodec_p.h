#pragma once

// What the rich-text reader, the writer and the translation to and from QTextDocument share.

#include <QByteArray>
#include <QByteArrayView>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace rtf::detail {

enum class Alignment : std::uint8_t { Left, Center, Right, Justify };

// Characters raised above or lowered below the line.
enum class Script : std::uint8_t { Normal, Super, Sub };

// The character properties the codec keeps.
struct Face {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;         // font table index; -1 is the document's default font
    int color = 0;         // colour table index; 0 is the automatic colour
    int halfPoints = 24;   // the size RTF assumes where a document names none
    bool strike = false;
    int background = 0;    // colour table index of the highlight; 0 is none
    Script script = Script::Normal;

    bool operator==(const Face&) const = default;
};

// A run of text in one face, from `start` up to the start of the next run.
struct Run {
    qsizetype start = 0;
    Face face;
};

// A paragraph ends at `end` and starts where the one before it ends.
struct Paragraph {
    qsizetype end = 0;
    Alignment alignment = Alignment::Left;
};

// A document as read: the text of all paragraphs one after another, kept flat so that a
// document of many tiny paragraphs or runs costs little more memory than its bytes.
struct Content {
    QString text;
    std::vector<Paragraph> paragraphs;
    std::vector<Run> runs;
    std::map<int, QString> fonts;   // index -> family
    std::vector<QRgb> colors;       // 0 marks an automatic entry
    int defaultFont = 0;

    QString family(int font) const;
    // The colour of a table index, or 0 for automatic or a missing entry.
    QRgb color(int index) const;
};

// The content of an RTF document, or nullopt when the bytes are not RTF. Damaged or truncated
// documents give what can be read; text after the last paragraph mark counts when non-empty.
std::optional<Content> parse(QByteArrayView bytes);

// Builds a document in the layout the rich edit writes: Windows-1251 text in 7 bits, a font
// table whose first face is the memo's own (MS Sans Serif, 8 points) and a colour table when
// colours are used. Text in that face with no other property is written with no control words,
// so a plain document keeps the layout the program has always written.
class Writer {
public:
    // The face text starts in: the default font, automatic colour, 8 points.
    static Face defaultFace() { return Face{false, false, false, 0, 0, 16}; }

    // The table index of a family, added on first use; 0 for an empty name or the memo's face.
    int fontIndex(const QString& family);
    // The table index of a colour, added on first use.
    int colorIndex(QRgb color);

    void beginParagraph(Alignment alignment);
    void text(const Face& face, const QString& text);
    void endParagraph();
    QByteArray finish() const;

private:
    QStringList fonts_;
    std::vector<QRgb> colors_;
    QByteArray body_;
    Face face_ = defaultFace();
    Alignment alignment_ = Alignment::Left;
};

} // namespace rtf::detail
