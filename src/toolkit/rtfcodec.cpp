/*
 * Translates between QTextDocument and the detail reader and writer. writeDocument walks the
 * blocks and fragments, turns each fragment's character format into a Face and feeds it to a
 * Writer paragraph by paragraph. readDocument parses the bytes into flat Content, then rebuilds
 * the blocks, cutting the text at run and paragraph boundaries. faceOf fills the writer's font and
 * colour tables as it goes, so it must be given the same writer that writes the text.
 */
#include "toolkit/rtfcodec.h"
#include "toolkit/rtfcodec_p.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

namespace {

using detail::Alignment;
using detail::Face;
using detail::Script;

// Left, and any value not listed, gives AlignLeft.
Qt::Alignment toQt(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Justify:
        return Qt::AlignJustify;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

Alignment fromQt(Qt::Alignment alignment)
{
    // The first flag found in the order justify, centre, right wins; anything else counts as Left.
    if (alignment & Qt::AlignJustify)
        return Alignment::Justify;
    if (alignment & Qt::AlignHCenter)
        return Alignment::Center;
    if (alignment & Qt::AlignRight)
        return Alignment::Right;
    return Alignment::Left;
}

QTextCharFormat charFormat(const detail::Content& content, const Face& face)
{
    QTextCharFormat format;
    // Only properties that are present are set, so absent ones fall back to the document's
    // defaults; colour index 0 yields 0 and sets no brush.
    if (face.bold)
        format.setFontWeight(QFont::Bold);
    if (face.italic)
        format.setFontItalic(true);
    if (face.underline)
        format.setFontUnderline(true);
    if (const QRgb rgb = content.color(face.color))
        format.setForeground(QColor::fromRgb(rgb));
    if (const QString family = content.family(face.font); !family.isEmpty())
        format.setFontFamilies({family});
    // A point size is always set, since halfPoints always holds one: 24 gives 12 points, the
    // writer's default face 16 gives 8.
    format.setFontPointSize(face.halfPoints / 2.0);
    if (face.strike)
        format.setFontStrikeOut(true);
    if (const QRgb rgb = content.color(face.background))
        format.setBackground(QColor::fromRgb(rgb));
    if (face.script != Script::Normal)
        format.setVerticalAlignment(face.script == Script::Super ? QTextCharFormat::AlignSuperScript
                                                                 : QTextCharFormat::AlignSubScript);
    return format;
}

Face faceOf(detail::Writer& writer, const QTextCharFormat& format)
{
    Face face = detail::Writer::defaultFace();
    // Bold means a weight above Medium, so DemiBold and heavier count and Medium does not.
    face.bold = format.fontWeight() > QFont::Medium;
    face.italic = format.fontItalic();
    face.underline = format.fontUnderline();
    // The colour stays automatic unless the format carries a foreground brush of its own.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        face.color = writer.colorIndex(format.foreground().color().rgb());
    // Only the first family is kept; an empty list gives an empty name.
    face.font = writer.fontIndex(format.property(QTextFormat::FontFamilies).toStringList().value(0));
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        face.halfPoints = qBound(2, qRound(format.fontPointSize() * 2), 3276);
    face.strike = format.fontStrikeOut();
    // A transparent background, as pasted text may carry, is no highlight.
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush
        && format.background().color().alpha() > 0)
        face.background = writer.colorIndex(format.background().color().rgb());
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        face.script = Script::Super;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        face.script = Script::Sub;
    return face;
}

// Pictures and other embedded objects stand in the text as one placeholder character each;
// the memo keeps text only.
QString withoutObjects(QString text)
{
    return text.remove(QChar::ObjectReplacementCharacter);
}

} // namespace

QByteArray writeDocument(const QTextDocument& document)
{
    detail::Writer writer;
    // An empty document is written with no paragraphs at all.
    if (document.isEmpty())
        return writer.finish();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Every block becomes a paragraph, empty ones included; the fragments hold no block
        // separators.
        writer.beginParagraph(fromQt(block.blockFormat().alignment()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                writer.text(faceOf(writer, fragment.charFormat()), withoutObjects(fragment.text()));
        }
        writer.endParagraph();
    }
    return writer.finish();
}

bool readDocument(QByteArrayView bytes, QTextDocument& document)
{
    // A parse failure returns before clear, which keeps the document untouched.
    const std::optional<detail::Content> content = detail::parse(bytes);
    if (!content)
        return false;
    document.clear();
    QTextCursor cursor(&document);
    // The edit block makes the rebuild one undo step.
    cursor.beginEditBlock();
    const std::vector<detail::Run>& runs = content->runs;
    // run and at persist across paragraphs: runs and paragraphs both index the same flat text, so
    // one pass advances both.
    size_t run = 0;
    qsizetype at = 0;
    for (size_t i = 0; i < content->paragraphs.size(); ++i) {
        const detail::Paragraph& paragraph = content->paragraphs[i];
        QTextBlockFormat block;
        if (paragraph.alignment != Alignment::Left)
            block.setAlignment(toQt(paragraph.alignment));
        // The first paragraph reuses the block that a cleared document still has; each later one
        // opens a new block.
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, QTextCharFormat());
        while (at < paragraph.end) {
            // This moves to the last run that starts at or before at. With runs starting at 0 and
            // 5 and a paragraph ending at 8, the text 0..5 goes in with the first face and 5..8
            // with the second; a paragraph already ended inserts nothing.
            while (run + 1 < runs.size() && runs[run + 1].start <= at)
                ++run;
            const qsizetype runEnd = run + 1 < runs.size() ? runs[run + 1].start : content->text.size();
            const qsizetype end = qMin(runEnd, paragraph.end);
            cursor.insertText(content->text.sliced(at, end - at), charFormat(*content, runs[run].face));
            at = end;
        }
    }
    cursor.endEditBlock();
    return true;
}

} // namespace rtf
