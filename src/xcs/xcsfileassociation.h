#pragma once

#include "xcs/xcscomponent.h"

#include <QIcon>

// The registered file type of an extension, read from and written to the classes root, and
// handed to the desktop's file types when written.
// Setting Extension reads what is registered; any other change registers at run time (once,
// after loading, for the changes made while loading).
class TxcsFileAssociation : public TxcsComponent {
public:
    explicit TxcsFileAssociation(TComponent* owner) : TxcsComponent(owner) {}

    enum Field {
        ExtDescription, FileDescription, IconFile, OpenCommand, OpenCommandDescription, OpenNewCommand,
        OpenNewCommandDescription, EditCommand, EditCommandDescription, PrintCommand, PrintCommandDescription,
        PrintToCommand, PrintToCommandDescription, FieldCount
    };

    const QString& Extension() const { return extension_; }
    void SetExtension(const QString& extension);
    const QString& Get(Field field) const { return fields_[field]; }
    void Set(Field field, const QString& value);
    int IconIndex() const { return iconIndex_; }
    void SetIconIndex(int index);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    const QIcon& LargeIcon() const { return largeIcon_; }
    const QIcon& SmallIcon() const { return smallIcon_; }

    // Writes the association, and gives it to the desktop (the file type and the open command as
    // its default program); false when the store or the desktop refuses.
    bool Register();
    // Removes the extension's key and what the desktop was given.
    bool Unregister();
    void Loaded() override;

private:
    void Read();
    void Changed();
    void ExtractIcons();
    bool Publish(const QString& type) const;

    QString extension_;
    QString fields_[FieldCount];
    int iconIndex_ = 0;
    bool readOnly_ = true;
    QIcon largeIcon_, smallIcon_;
};
