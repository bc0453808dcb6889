#pragma once

#include "platform/fileassociations.h"

namespace platform {

// In the user's folders: a MIME package "trv-<ext>.xml" in $XDG_DATA_HOME/mime/packages where a
// new type is made (the database then rebuilt by update-mime-database), the program's entry
// "trv-<ext>.desktop" in $XDG_DATA_HOME/applications naming the type, and the entry as the
// type's default in $XDG_CONFIG_HOME/mimeapps.list.
class XdgFileAssociations : public FileAssociations {
public:
    bool add(const FileTypeAssociation& type) override;
    bool remove(const QString& extension) override;

    static QString packageFile(const QString& extension);
    static QString entryFile(const QString& extension);
    static QString defaultsFile();
    // "application/x-<name>", the name lower-cased, with what a type name cannot hold as "-".
    static QString newMimeType(const QString& name);
};

} // namespace platform
