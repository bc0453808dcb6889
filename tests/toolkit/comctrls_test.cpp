/*
 * Tests the toolbar's layout and the rich edit's loading, pasting and saving. Toolbar buttons are
 * placed side by side by caption width, with a separator adding a gap, and are laid out again when
 * a posted layout request is delivered. Rich edit tests go through the clipboard and the RTF
 * codec, and compare MarkedFragments of the document before and after an RTF round trip.
 */
#include "toolkit/comctrls.h"
#include "toolkit/rtfcodec.h"
#include "support/richmarks.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The bar both owns and parents the button; a separator gets no caption.
TToolButton* AddButton(TToolBar& bar, const QString& caption, bool separator = false)
{
    auto* b = new TToolButton(&bar);
    b->SetParent(&bar);
    if (separator)
        b->SetSeparator(true);
    else
        b->SetCaption(caption);
    return b;
}

} // namespace

TEST(ToolBar, ArrangesItsButtonsOnceTheyAreSetAndAgainAfterAChange)
{
    TToolBar bar(nullptr);
    bar.SetButtonSize(60, 38);
    TToolButton* open = AddButton(bar, QStringLiteral("Открыть "));
    AddButton(bar, QString(), true);
    TToolButton* wide = AddButton(bar, QStringLiteral("Очень длинная надпись кнопки"));
    // A button is at least the bar's 60-pixel button width, or wider when its caption needs it.
    const int openWidth = std::max(60, open->Widget()->sizeHint().width());
    const int wideWidth = wide->Widget()->sizeHint().width();
    ASSERT_GT(wideWidth, openWidth);

    bar.Widget()->show();   // arranged before it shows
    EXPECT_EQ(open->Widget()->geometry(), QRect(0, 0, openWidth, 38));
    // The separator between them adds 8 pixels, so the wide button starts at openWidth + 8.
    EXPECT_EQ(wide->Widget()->geometry(), QRect(openWidth + 8, 0, wideWidth, 38));

    open->SetCaption(QStringLiteral("Открыть страницу журнала целиком"));
    const int longer = open->Widget()->sizeHint().width();
    ASSERT_GT(longer, openWidth);
    // A caption change posts a layout request; delivering it here lays the bar out again without
    // running an event loop.
    QCoreApplication::sendPostedEvents(bar.Widget(), QEvent::LayoutRequest);
    EXPECT_EQ(open->Widget()->width(), longer);
    EXPECT_EQ(wide->Widget()->x(), longer + 8);
}

TEST(RichEdit, LoadsRichTextAsANewDocumentAndKeepsItsTextWhenRefused)
{
    TRichEdit edit(nullptr);
    edit.SetLines({QStringLiteral("typed")});
    // Data that does not start as RTF is refused, and the text already in the memo stays.
    EXPECT_FALSE(edit.LoadRichText("PK\x03\x04 no rich text"));
    EXPECT_EQ(edit.Lines(), QStringList{QStringLiteral("typed")});

    ASSERT_TRUE(edit.LoadRichText("{\\rtf1 {\\b Bold}\\par second}"));
    EXPECT_EQ(edit.Lines(), (QStringList{QStringLiteral("Bold"), QStringLiteral("second")}));
    // The load replaces the document rather than editing it, so no undo step leads back to the
    // typed text.
    EXPECT_FALSE(edit.Document()->isUndoAvailable());   // undo does not bring the old memo back
    // The bold run and the \b0 that ends it after the first paragraph must both appear in the
    // saved RTF.
    EXPECT_TRUE(edit.RichText().contains("\\b\\fs24 Bold\\par\r\n\\b0 second\\par")) << edit.RichText().toStdString();
}

TEST(RichEdit, PastedFormattingIsShownAsItsRichTextKeepsIt)
{
    TRichEdit edit(nullptr);
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<ul><li>a<s>b</s><span style=\"text-decoration: overline\">c</span></li></ul>"
                                 "<p><a href=\"http://example.org\">d</a><img src=\"x.png\">"
                                 "<span style=\"background: transparent\">e</span></p>"));
    QGuiApplication::clipboard()->setMimeData(mime);
    static_cast<QTextEdit*>(edit.Widget())->paste();

    const QStringList shown = MarkedFragments(*edit.Document());
    // Each "|" ends a block, as the expected list shows. Strike-through is kept, while overline,
    // the image and the transparent background leave no mark.
    EXPECT_EQ(shown, (QStringList{"a", "b strike", "c", "|", "d", "e", "|"}));   // the link keeps its look
    for (QTextBlock block = edit.Document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.textList(), nullptr);   // no bullets
    QTextDocument saved;
    ASSERT_TRUE(rtf::readDocument(edit.RichText(), saved));
    // Saving to RTF and reading it back gives the same marks as the pasted text.
    EXPECT_EQ(MarkedFragments(saved), shown);

    // Markdown goes the same way; plain text goes on in the format at the cursor.
    edit.SetLines({});
    auto* markdown = new QMimeData;
    markdown->setData(QStringLiteral("text/markdown"), "- ~~x~~\n");
    // The clipboard holds both markdown and plain text; the expected struck "x" shows the markdown
    // was used.
    markdown->setText(QStringLiteral("- ~~x~~"));
    QGuiApplication::clipboard()->setMimeData(markdown);
    auto* text = static_cast<QTextEdit*>(edit.Widget());
    text->paste();
    QTextCharFormat struck;
    struck.setFontStrikeOut(true);
    // Strike-through set at the cursor is what the plain "y" pasted next takes on.
    text->setCurrentCharFormat(struck);
    QGuiApplication::clipboard()->setText(QStringLiteral("y"));
    text->paste();
    EXPECT_EQ(MarkedFragments(*edit.Document()), (QStringList{"x strike", "y strike", "|"}));
    EXPECT_EQ(edit.Document()->begin().textList(), nullptr);
}
