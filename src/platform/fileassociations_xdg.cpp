/*
 * Registers and unregisters file types for the user in freedesktop files. add picks the
 * extension's MIME type, either one Qt's MIME database already knows or a new one written as a
 * package. It then writes a hidden desktop entry whose Exec line opens the file, and makes that
 * entry the type's default in mimeapps.list. remove reads the type back from the entry and undoes
 * each step. All file names derive from the extension through fileStem, so add and remove find the
 * same files.
 */
#include "platform/fileassociations_xdg.h"

#include "platform/childprogram.h"
#include "platform/desktopentry.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <algorithm>

namespace platform {
namespace {

QString dataHome()
{
    return desktopEntry::xdgFolder("XDG_DATA_HOME", QDir::homePath() + QLatin1String("/.local/share"));
}

// The extension as a part of a file name: without its dot, "/" and blanks made "_".
QString fileStem(const QString& extension)
{
    // For example, ".my ext" gives "trv-my_ext", which names both the package and the desktop
    // entry.
    QString stem = extension.startsWith(u'.') ? extension.mid(1) : extension;
    for (QChar& c : stem)
        if (c == u'/' || c.isSpace())
            c = u'_';
    return QLatin1String("trv-") + stem;
}

QString entryId(const QString& extension)
{
    return fileStem(extension) + QLatin1String(".desktop");
}

// Runs one of the desktop's database tools; true when it ran and succeeded.
bool runTool(const QString& program, const QStringList& arguments)
{
    const QString path = findProgram(program);
    if (path.isEmpty())
        return false;
    QProcess tool;
    // Their messages would only reach the program's console; the result tells what matters.
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(path, arguments);
    // Waits at most 30 seconds; a tool that fails to start, times out, crashes or exits non-zero
    // counts as failed.
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool rebuildMimeDatabase()
{
    return runTool(QStringLiteral("update-mime-database"), {dataHome() + QLatin1String("/mime")});
}

void rebuildDesktopDatabase()
{
    // Only a cache that some desktops read; mimeapps.list alone names the default.
    runTool(QStringLiteral("update-desktop-database"), {dataHome() + QLatin1String("/applications")});
}

QByteArray mimePackage(const QString& type, const QString& comment, const QString& extension)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), type);
    xml.writeTextElement(QStringLiteral("comment"), comment);
    xml.writeEmptyElement(QStringLiteral("glob"));
    // The single glob is "*" plus the extension, such as "*.trv".
    xml.writeAttribute(QStringLiteral("pattern"), u'*' + extension);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// An Exec argument quoted only where it must be: the simple readers of these lines (xdg-mime
// among them) take the program as the line's first word.
QString execArgument(const QString& text)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`%=");
    // Blanks, quotes, shell characters and "%" force quoting; an empty argument is quoted too, so
    // it stays one argument.
    const bool plain = !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) { return reserved.contains(c); });
    return plain ? text : desktopEntry::execArgument(text);
}

// The Exec line: "%1" becomes the file's field code; a command that does not name the file
// gets it last, as the file must reach the program.
QString execLine(const QStringList& command)
{
    QStringList exec;
    bool namesFile = false;
    for (const QString& argument : command) {
        // The first element is the program and is never taken as the file, even when it reads
        // "%1".
        const bool file = &argument != &command.front() && argument == QLatin1String("%1");
        namesFile = namesFile || file;
        exec << (file ? QStringLiteral("%f") : execArgument(argument));
    }
    // For example, {"/usr/bin/trv", "--open", "%1"} gives "/usr/bin/trv --open %f", and {"/opt/my
    // app/trv"} gives "\"/opt/my app/trv\" %f".
    if (!namesFile)
        exec << QStringLiteral("%f");
    return exec.join(u' ');
}

// The "[Default Applications]" group of mimeapps.list with `type`'s line set to `entry`, or
// taken out (an empty entry) when it names `owner`.
QByteArray withDefault(const QByteArray& old, const QString& type, const QString& entry, const QString& owner)
{
    const QByteArray group = "[Default Applications]";
    const QByteArray key = type.toUtf8() + '=';
    QList<QByteArray> lines = old.split('\n');
    // Dropping the empty piece after a final newline keeps the file from growing a blank line on
    // each rewrite.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype start = lines.indexOf(group);
    // A missing group is appended only when a default is being set; removal leaves such a file as
    // it is.
    if (start < 0 && !entry.isEmpty()) {
        lines << group;
        start = lines.size() - 1;
    }
    if (start >= 0) {
        qsizetype i = start + 1;
        // Only lines up to the next group header are searched; the key ends in "=", so
        // "text/plain=" never matches "text/plain2=".
        for (; i < lines.size() && !lines[i].startsWith('['); ++i) {
            if (!lines[i].startsWith(key))
                continue;
            const QByteArray first = lines[i].mid(key.size()).split(';').value(0).trimmed();
            // Setting drops every line for the type; removing drops a line only when its first
            // listed entry is `owner`, so a default chosen elsewhere stays.
            if (!entry.isEmpty() || first == owner.toUtf8())
                lines.removeAt(i--);
        }
        if (!entry.isEmpty())
            lines.insert(start + 1, key + entry.toUtf8() + ';');
    }
    return lines.isEmpty() ? QByteArray() : lines.join('\n') + '\n';
}

QString entryValue(const QByteArray& entry, const QByteArray& key)
{
    // The first line starting with "key=" wins; its value comes back untrimmed and unescaped.
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return QString();
}

bool anyControlCharacter(const FileTypeAssociation& type)
{
    const QStringList texts = QStringList{type.extension, type.name, type.description, type.iconFile} + type.openCommand;
    return std::any_of(texts.begin(), texts.end(), desktopEntry::hasControlCharacter);
}

} // namespace

QString XdgFileAssociations::packageFile(const QString& extension)
{
    return dataHome() + QLatin1String("/mime/packages/") + fileStem(extension) + QLatin1String(".xml");
}

QString XdgFileAssociations::entryFile(const QString& extension)
{
    return dataHome() + QLatin1String("/applications/") + entryId(extension);
}

QString XdgFileAssociations::defaultsFile()
{
    return desktopEntry::xdgFolder("XDG_CONFIG_HOME", QDir::homePath() + QLatin1String("/.config")) + QLatin1String("/mimeapps.list");
}

QString XdgFileAssociations::newMimeType(const QString& name)
{
    QString subtype = name.toLower();
    for (QChar& c : subtype)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'+' && c != u'-' && c != u'_')
            c = u'-';
    return QLatin1String("application/x-") + subtype;
}

bool XdgFileAssociations::add(const FileTypeAssociation& type)
{
    // An extension shorter than two characters, such as "." alone, cannot name a type.
    if (type.extension.size() < 2 || anyControlCharacter(type))
        return false;
    const QString name = type.name.isEmpty() ? fileStem(type.extension) : type.name;
    const QString package = packageFile(type.extension);
    // A type the desktop already has for the extension is kept; one of our own is made anew.
    QString mimeType;
    // The database is asked only when no package of ours exists, so a type made by an earlier add
    // is written again rather than found; ".txt" is looked up as "file.txt".
    if (!QFile::exists(package)) {
        const QList<QMimeType> known = QMimeDatabase().mimeTypesForFileName(QLatin1String("file") + type.extension);
        if (!known.isEmpty())
            mimeType = known.first().name();
    }
    if (mimeType.isEmpty()) {
        mimeType = newMimeType(name);
        const QString comment = type.description.isEmpty() ? name : type.description;
        // A package that cannot be written, or a database that cannot be rebuilt, ends add before
        // any entry or default is touched.
        if (!QDir().mkpath(QFileInfo(package).path()) || !writeFileAtomically(package, mimePackage(mimeType, comment, type.extension), nullptr)
            || !rebuildMimeDatabase())
            return false;
    }
    if (type.openCommand.isEmpty())
        return true;

    // NoDisplay keeps the entry out of menus while leaving it usable as a default.
    QString entry = QLatin1String("[Desktop Entry]\nType=Application\nName=")
        + desktopEntry::stringValue(type.description.isEmpty() ? name : type.description)
        + QLatin1String("\nExec=") + desktopEntry::stringValue(execLine(type.openCommand))
        + QLatin1String("\nMimeType=") + mimeType + QLatin1String(";\nNoDisplay=true\n");
    if (!type.iconFile.isEmpty())
        entry += QLatin1String("Icon=") + desktopEntry::stringValue(type.iconFile) + u'\n';
    const QString file = entryFile(type.extension);
    const QString defaults = defaultsFile();
    QFile old(defaults);
    // A missing or unreadable mimeapps.list counts as empty, so a new one is created.
    const QByteArray oldDefaults = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    // The chain stops at the first failure, so the defaults are not rewritten when the entry file
    // could not be written.
    const bool written = QDir().mkpath(QFileInfo(file).path()) && writeFileAtomically(file, entry.toUtf8(), nullptr)
        && QDir().mkpath(QFileInfo(defaults).path())
        && writeFileAtomically(defaults, withDefault(oldDefaults, mimeType, entryId(type.extension), QString()), nullptr);
    // Runs whatever the outcome, since the entry file may already be in place.
    rebuildDesktopDatabase();
    return written;
}

bool XdgFileAssociations::remove(const QString& extension)
{
    if (extension.size() < 2)
        return false;
    bool found = false;
    const QString file = entryFile(extension);
    QFile entry(file);
    if (entry.open(QIODevice::ReadOnly)) {
        found = true;
        // Only the first type listed in MimeType is used, as add writes exactly one.
        const QString mimeType = entryValue(entry.readAll(), "MimeType").section(u';', 0, 0);
        entry.close();
        QFile old(defaultsFile());
        if (!mimeType.isEmpty() && old.open(QIODevice::ReadOnly)) {
            const QByteArray oldDefaults = old.readAll();
            const QByteArray newDefaults = withDefault(oldDefaults, mimeType, QString(), entryId(extension));
            // The file is rewritten only when a line actually went; a failed write does not change
            // the result.
            if (newDefaults != oldDefaults)
                writeFileAtomically(defaultsFile(), newDefaults, nullptr);
        }
        QFile::remove(file);
        rebuildDesktopDatabase();
    }
    // A package exists only when add made a new type, so a type taken from the database is left in
    // place.
    if (QFile::remove(packageFile(extension))) {
        found = true;
        rebuildMimeDatabase();
    }
    return found;
}

} // namespace platform
