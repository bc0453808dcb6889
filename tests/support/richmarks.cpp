/*
 * Flattens a rich text document into a list of strings, one per fragment, each carrying suffixes
 * for the formatting that plain text hides, with "|" after every paragraph. A paragraph "a"
 * followed by a struck "b" gives {"a", "b strike", "|"}; an empty paragraph gives only "|".
 */
#include "support/richmarks.h"

#include <QTextBlock>
#include <QTextDocument>

QStringList MarkedFragments(const QTextDocument& document)
{
    QStringList fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString marks;
            if (f.fontStrikeOut())
                marks += QStringLiteral(" strike");
            if (f.fontOverline())
                marks += QStringLiteral(" overline");
            if (f.isAnchor())
                marks += QStringLiteral(" link");
            // Only an explicitly set background counts; name() writes the colour as "#rrggbb".
            if (f.hasProperty(QTextFormat::BackgroundBrush))
                marks += QStringLiteral(" on ") + f.background().color().name();
            // Superscript and subscript exclude each other, so at most one of these two suffixes
            // appears.
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                marks += QStringLiteral(" super");
            if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
                marks += QStringLiteral(" sub");
            fragments << it.fragment().text() + marks;
        }
        fragments << QStringLiteral("|");
    }
    return fragments;
}
