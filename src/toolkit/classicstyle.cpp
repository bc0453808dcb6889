/*
 * Creates the Windows style once and parents it to the application, which then owns it; later
 * calls return the same pointer.
 */
#include "toolkit/classicstyle.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>

QStyle* ClassicStyle()
{
    static QStyle* const classic = [] {
        QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(QCoreApplication::instance());
        return style;
    }();
    return classic;
}
