#pragma once
// A directory entry of a SafeFileSystem. Paths given to it are resolved
// against it and must stay inside it.

#include "persistence/storage/FileSystemEntry.h"
#include "persistence/storage/IDirectory.h"

namespace Vellgate::Persistence::Storage {

class FileSystemDirectory final : public FileSystemEntry, public IDirectory {
public:
    using FileSystemEntry::FileSystemEntry;

    bool exists() const override;
    std::vector<std::shared_ptr<IDirectory>> GetSubdirectories() const override;
    std::vector<std::shared_ptr<IFile>> GetFiles() const override;
    std::shared_ptr<IFile> File(std::string_view path) const override;
    std::shared_ptr<IDirectory> Subdirectory(std::string_view path) const override;
    std::string ToRelativePath(std::string_view path) const override;
    void Delete(bool recursive) const override;
};

} // namespace Vellgate::Persistence::Storage
