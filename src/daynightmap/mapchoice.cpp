#include "daynightmap/mapchoice.h"

int MapChoiceFromLine(const QString& line35)
{
    if (line35.isEmpty())
        return 1;
    static const QString lines[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4")};
    for (int i = 0; i < 4; ++i) {
        if (line35 == lines[i])
            return i + 1;
    }
    return 0;
}

QString MapPictureFile(int choice)
{
    switch (choice) {
    case 1: return QStringLiteral("MAP1.bmp");
    case 2: return QStringLiteral("MAP.bmp");
    case 3: return QStringLiteral("MAP2.bmp");
    case 4: return QStringLiteral("MAP3.bmp");
    default: return {};
    }
}
