/*
 * Reads XKB keymap names as plain strings. A symbols name is split into one layout per keyboard
 * group, skipping model and option files. Names are also mapped between XKB layouts, the groups'
 * descriptive names and the program's layout ids. Only Russian and US English are recognised;
 * anything else maps to an empty result.
 */
#include "platform/xkblayouts.h"

#include "platform/keyboard.h"

#include <QRegularExpression>

namespace platform::xkb {
namespace {

// Symbol files that a keymap's name lists besides its layouts: the model and the options.
bool isOptionFile(const QString& name)
{
    // Names of symbol files that hold a model or options rather than a layout; parts naming them
    // are skipped.
    static const QStringList files = {
        QStringLiteral("pc"),       QStringLiteral("inet"),     QStringLiteral("group"),
        QStringLiteral("level3"),   QStringLiteral("level5"),   QStringLiteral("ctrl"),
        QStringLiteral("compose"),  QStringLiteral("terminate"), QStringLiteral("altwin"),
        QStringLiteral("capslock"), QStringLiteral("caps"),     QStringLiteral("eurosign"),
        QStringLiteral("keypad"),   QStringLiteral("kpdl"),     QStringLiteral("nbsp"),
        QStringLiteral("shift"),    QStringLiteral("srvr_ctrl"), QStringLiteral("rupeesign"),
        QStringLiteral("numpad"),   QStringLiteral("scrolllock"), QStringLiteral("lv3"),
        QStringLiteral("lv5"),      QStringLiteral("typo"),     QStringLiteral("parens"),
        QStringLiteral("mod_led"),  QStringLiteral("grp_led"),  QStringLiteral("pointerkeys"),
        QStringLiteral("macintosh_vndr"), QStringLiteral("sun_vndr"), QStringLiteral("empty"),
    };
    return files.contains(name);
}

} // namespace

// Tracing "pc+us+ru:2+inet(evdev)": pc is skipped, us takes group 1, ru takes group 2 and inet is
// skipped, which gives {"us", "ru"}.
QStringList groupLayouts(const QString& symbolsName)
{
    // name[(variant)][:group], the name possibly behind a vendor folder ("macintosh_vndr/us").
    static const QRegularExpression token(QStringLiteral(R"(^(?:[\w-]+/)?([\w-]+)(?:\([^)]*\))?(?::(\d+))?$)"));
    QStringList groups;
    bool haveFirst = false;
    // Parts are split at "+" and "|", and empty parts are dropped.
    const QStringList parts = symbolsName.split(QRegularExpression(QStringLiteral("[+|]")), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const auto m = token.match(part.trimmed());
        // A part that does not fit the pattern, such as one with inner spaces, is ignored.
        if (!m.hasMatch() || isOptionFile(m.captured(1)))
            continue;
        // A group index outside 1 to 4 drops the part. A part without an index counts as group 1
        // only until group 1 is filled, so "pc+us+de" ignores de, and so does "us:1+de".
        int group = 1;
        if (m.hasCaptured(2)) {
            group = m.captured(2).toInt();
            if (group < 1 || group > 4)
                continue;
        } else if (haveFirst) {
            continue;
        }
        if (group == 1)
            haveFirst = true;
        // Missing groups are padded with empty strings, so "pc+ru:2" gives {"", "ru"}.
        while (groups.size() < group)
            groups.append(QString());
        // The first name for a group wins: in "us:2+de:2", de is ignored.
        if (groups[group - 1].isEmpty())
            groups[group - 1] = m.captured(1);
    }
    return groups;
}

// Matches by prefix, so "Russian (phonetic)" gives "ru". "English (UK)" matches neither test and
// gives "".
QString layoutOfGroupName(const QString& groupName)
{
    if (groupName.startsWith(QLatin1String("Russian")))
        return QStringLiteral("ru");
    if (groupName == QLatin1String("English") || groupName.startsWith(QLatin1String("English (US")))
        return QStringLiteral("us");
    return {};
}

// Both "us" and "en" map to the English id, which is why xkbLayoutsFor returns two names for it.
QString layoutId(const QString& xkbLayout)
{
    if (xkbLayout == QLatin1String("ru"))
        return QString::fromLatin1(kRussianLayout);
    if (xkbLayout == QLatin1String("us") || xkbLayout == QLatin1String("en"))
        return QString::fromLatin1(kEnglishLayout);
    return {};
}

QStringList xkbLayoutsFor(const QString& id)
{
    if (id == QLatin1String(kRussianLayout))
        return {QStringLiteral("ru")};
    if (id == QLatin1String(kEnglishLayout))
        return {QStringLiteral("us"), QStringLiteral("en")};
    return {};
}

} // namespace platform::xkb
