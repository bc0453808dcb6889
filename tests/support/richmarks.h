#pragma once

#include <QStringList>

class QTextDocument;

// Each fragment of a rich text document with the marks that plain text does not show
// (" strike", " overline", " link", " on <colour>", " super", " sub"); "|" ends a paragraph.
QStringList MarkedFragments(const QTextDocument& document);
