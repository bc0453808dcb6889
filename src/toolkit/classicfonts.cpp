/*
 * Maps the Windows faces the windows were laid out with onto installed, metric-compatible
 * families. SubstituteClassicFonts hands the whole table to Qt's substitution list.
 * InstalledFamily answers one name at a time from the font database and caches each answer for the
 * process. UseInstalledDefaultFamily swaps the application font's family for the one the font
 * configuration picks. Both lookups return early when no GUI application exists yet.
 */
#include "toolkit/classicfonts.h"

#include "platform/fontconfigload.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>

#include <vector>

namespace {

struct ClassicFace {
    const char* name;
    QStringList standIns;
};

const std::vector<ClassicFace>& ClassicFaces()
{
    static const std::vector<ClassicFace> faces = [] {
        const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        return std::vector<ClassicFace> {
            {"MS Sans Serif", sans},
            {"Arial", sans},
            {"Tahoma", sans},
            {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
            {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        };
    }();
    return faces;
}

bool Installed(const QStringList& families, const QString& family)
{
    return families.contains(family, Qt::CaseInsensitive);
}

} // namespace

void SubstituteClassicFonts()
{
    for (const ClassicFace& face : ClassicFaces())
        QFont::insertSubstitutions(QString::fromLatin1(face.name), face.standIns);
}

QString InstalledFamily(const QString& name)
{
    if (!qGuiApp)
        return name;
    // Fonts are made on painting threads too; the answers are kept for the process.
    static QMutex mutex;
    static QHash<QString, QString> known;
    const QMutexLocker lock(&mutex);
    // A cached answer is returned without listing the families again, even a name left unchanged
    // because nothing matching was installed.
    if (const auto it = known.constFind(name); it != known.constEnd())
        return *it;
    const QStringList families = QFontDatabase::families();
    QString family = name;
    // Only a missing family that matches a classic face in any case is replaced; for example
    // "tahoma", with Liberation Sans missing and DejaVu Sans installed, gives "DejaVu Sans", while
    // any other missing name is kept as it is.
    if (!Installed(families, name)) {
        for (const ClassicFace& face : ClassicFaces()) {
            if (name.compare(QLatin1String(face.name), Qt::CaseInsensitive) != 0)
                continue;
            for (const QString& standIn : face.standIns) {
                if (Installed(families, standIn)) {
                    family = standIn;
                    break;
                }
            }
        }
    }
    known.insert(name, family);
    return family;
}

void UseInstalledDefaultFamily()
{
    if (!qGuiApp)
        return;
    // Qt lists the generic names among the installed families, so the configuration is asked.
    QFont font = QGuiApplication::font();
    const QString chosen = platform::configuredFamily(font.family());
    // Nothing changes when the configuration gives no answer, names the current family again, or
    // names a family the database does not list.
    if (chosen.isEmpty() || chosen == font.family() || !Installed(QFontDatabase::families(), chosen))
        return;
    font.setFamily(chosen);
    QGuiApplication::setFont(font);
}
