#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// File types on the desktop: the type a file name extension is and the program that opens it,
// kept for the user where freedesktop desktops look: the shared MIME database and mimeapps.list.
namespace platform {

struct FileTypeAssociation {
    QString extension;         // with its leading dot
    QString name;              // the type's own name, such as "trvfile"
    QString description;       // shown for files of the type
    QString iconFile;          // host path; empty: none
    QStringList openCommand;   // program and arguments, "%1" standing for the file; empty: none
};

class FileAssociations {
public:
    virtual ~FileAssociations() = default;
    // Makes the extension's type known (a new type where no type has the extension yet) and the
    // open command its default program. False when a piece cannot be written or the texts hold
    // a control character, which the files cannot carry.
    virtual bool add(const FileTypeAssociation& type) = 0;
    // Takes back what add wrote for the extension; False when there was nothing.
    virtual bool remove(const QString& extension) = 0;
};

FileAssociations& fileAssociations();
// Takes ownership; nullptr restores the real backend.
void installFileAssociations(std::unique_ptr<FileAssociations> a);

} // namespace platform
