/*
 * Reads and writes a file extension's association under the classes root. The extension's default
 * value names a file type, whose key holds the description, a DefaultIcon value "file,index" and
 * shell verbs with their commands. Read fills fields_ and the icons from the store. Set and
 * SetIconIndex go through Changed, which registers at run time and defers while loading. Register
 * writes the keys in order and hands the type to the desktop through Publish only when every write
 * succeeded.
 */
#include "xcs/xcsfileassociation.h"

#include "platform/fileassociations.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "toolkit/dialogs.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"

#include <QProcess>

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

// The verbs under the type's "shell" key: command field, description field, key name.
struct Verb {
    TxcsFileAssociation::Field command, description;
    const char* key;
};
constexpr Verb kVerbs[] = {
    {TxcsFileAssociation::OpenCommand, TxcsFileAssociation::OpenCommandDescription, "open"},
    {TxcsFileAssociation::OpenNewCommand, TxcsFileAssociation::OpenNewCommandDescription, "opennew"},
    {TxcsFileAssociation::EditCommand, TxcsFileAssociation::EditCommandDescription, "edit"},
    {TxcsFileAssociation::PrintCommand, TxcsFileAssociation::PrintCommandDescription, "print"},
    {TxcsFileAssociation::PrintToCommand, TxcsFileAssociation::PrintToCommandDescription, "printto"},
};

// Returns the unnamed value of a key, or empty when the key is missing or holds an integer.
QString DefaultValue(const QString& key)
{
    const auto v = platform::registry().value(RegistryRoot::ClassesRoot, key, QString());
    return v && v->kind != RegistryValue::Integer ? v->text : QString();
}

bool WriteDefault(const QString& key, const QString& text)
{
    return platform::registry().setValue(RegistryRoot::ClassesRoot, key, QString(), {RegistryValue::String, text, 0});
}

} // namespace

void TxcsFileAssociation::SetExtension(const QString& extension)
{
    // Example: " txt " becomes ".txt" and ".doc" stays as is; a blank name stays empty, and Read
    // then clears everything.
    extension_ = extension.trimmed();
    if (!extension_.isEmpty() && !extension_.startsWith(u'.'))
        extension_.prepend(u'.');
    Read();
}

void TxcsFileAssociation::Read()
{
    for (QString& f : fields_)
        f.clear();
    iconIndex_ = 0;
    if (extension_.isEmpty())
        return;
    const QString type = DefaultValue(extension_);
    fields_[ExtDescription] = type;
    if (!type.isEmpty()) {
        fields_[FileDescription] = DefaultValue(type);
        const QString icon = DefaultValue(type + QLatin1String("\\DefaultIcon"));
        // "file,index"; a file without an index is its first icon.
        const qsizetype comma = icon.lastIndexOf(u',');
        bool numbered = false;
        const int index = comma < 0 ? 0 : icon.mid(comma + 1).trimmed().toInt(&numbered);
        fields_[IconFile] = numbered ? icon.left(comma) : icon;
        iconIndex_ = numbered ? index : 0;
        // Verbs are read only when the extension names a type; otherwise they stay cleared.
        for (const Verb& verb : kVerbs) {
            const QString key = type + QLatin1String("\\shell\\") + QLatin1String(verb.key);
            fields_[verb.description] = DefaultValue(key);
            fields_[verb.command] = DefaultValue(key + QLatin1String("\\command"));
        }
    }
    ExtractIcons();
}

void TxcsFileAssociation::ExtractIcons()
{
    const QIcon icon(platform::hostPath(fields_[IconFile]));
    // Icons come from the icon file alone at 32 and 16 pixels, not from iconIndex_. A file that
    // yields no icon leaves both empty.
    largeIcon_ = icon.isNull() ? QIcon() : QIcon(icon.pixmap(32, 32));
    smallIcon_ = icon.isNull() ? QIcon() : QIcon(icon.pixmap(16, 16));
}

void TxcsFileAssociation::Set(Field field, const QString& value)
{
    fields_[field] = value;
    if (field == IconFile)
        ExtractIcons();
    Changed();
}

void TxcsFileAssociation::SetIconIndex(int index)
{
    iconIndex_ = index;
    Changed();
}

void TxcsFileAssociation::Changed()
{
    // While loading every property arrives one by one; Loaded registers them together.
    if (Loading() || extension_.isEmpty())
        return;
    const QString title = Application ? Application->Title() : QString();
    if (Designing()) {
        // In design mode nothing reaches the store while ReadOnly is set, and it is on by default.
        // Failures show a box at design time but throw at run time.
        if (readOnly_) {
            dialogs::MessageBox(QStringLiteral("Cannot change the property in Read-Only mode."), title, MB_OK | MB_ICONWARNING);
            return;
        }
        if (!Register())
            dialogs::MessageBox(QStringLiteral("Failed to create key %1").arg(extension_), title, MB_OK | MB_ICONERROR);
        return;
    }
    if (!Register())
        throw ERegistryException(QStringLiteral("Failed to create key %1").arg(extension_));
}

void TxcsFileAssociation::Loaded()
{
    TxcsComponent::Loaded();
    // At run time this registers once after loading; at design time loading writes nothing.
    if (!Designing() && !extension_.isEmpty())
        Changed();
}

bool TxcsFileAssociation::Register()
{
    if (extension_.isEmpty())
        return false;
    QString type = fields_[ExtDescription];
    // Example: extension ".txt" with no type name registers under "txtfile"; that name is not
    // stored back in fields_.
    if (type.isEmpty())
        type = extension_.mid(1) + QLatin1String("file");
    bool ok = WriteDefault(extension_, type) && WriteDefault(type, fields_[FileDescription]);
    if (ok && !fields_[IconFile].isEmpty())
        ok = WriteDefault(type + QLatin1String("\\DefaultIcon"), fields_[IconFile] + u',' + QString::number(iconIndex_));
    for (const Verb& verb : kVerbs) {
        // After the first failed write the remaining verbs are skipped. A verb without a command
        // is not written at all, even if it has a description.
        if (!ok || fields_[verb.command].isEmpty())
            continue;
        const QString key = type + QLatin1String("\\shell\\") + QLatin1String(verb.key);
        ok = WriteDefault(key, fields_[verb.description]) && WriteDefault(key + QLatin1String("\\command"), fields_[verb.command]);
    }
    return ok && Publish(type);
}

bool TxcsFileAssociation::Publish(const QString& type) const
{
    // The desktop opens files by what it was told: the type, its description and icon, and the
    // open command as the default program.
    platform::FileTypeAssociation desktop;
    desktop.extension = extension_;
    desktop.name = type;
    desktop.description = fields_[FileDescription];
    if (!fields_[IconFile].isEmpty())
        desktop.iconFile = platform::hostPath(fields_[IconFile]);
    // Example: "\"/opt/app\" %1" splits into "/opt/app" and "%1", and only the program is turned
    // into a host path.
    desktop.openCommand = QProcess::splitCommand(fields_[OpenCommand]);
    if (!desktop.openCommand.isEmpty())
        desktop.openCommand.front() = platform::hostPath(desktop.openCommand.front());
    return platform::fileAssociations().add(desktop);
}

bool TxcsFileAssociation::Unregister()
{
    if (extension_.isEmpty())
        return false;
    // Only the extension's key is deleted; the type key stays. The result reports only that
    // deletion, not the desktop's removal.
    const bool removed = platform::registry().deleteKey(RegistryRoot::ClassesRoot, extension_);
    // Taken from the desktop too, even when the key had gone already.
    platform::fileAssociations().remove(extension_);
    return removed;
}
