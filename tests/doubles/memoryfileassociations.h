#pragma once

#include "platform/fileassociations.h"

#include <QMap>

namespace platform {

// File types held in memory; the desktop's own stay untouched.
class MemoryFileAssociations : public FileAssociations {
public:
    bool add(const FileTypeAssociation& type) override;
    bool remove(const QString& extension) override;

    QMap<QString, FileTypeAssociation> types;   // by extension
};

} // namespace platform
