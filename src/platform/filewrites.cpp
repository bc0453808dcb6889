#include "platform/filewrites.h"

#include "platform/files.h"
#include "platform/service.h"

namespace platform {
namespace {

class DiskFileWrites : public FileWrites {
public:
    bool writeAtomically(const QString& hostPath, const QByteArray& bytes, QString* errorText) override
    {
        return writeFileAtomically(hostPath, bytes, errorText);
    }
};

} // namespace

FileWrites& fileWrites()
{
    return currentService<FileWrites, DiskFileWrites>();
}

void installFileWrites(std::unique_ptr<FileWrites> w)
{
    installService(std::move(w));
}

} // namespace platform
