#pragma once
// What files and directories of a SafeFileSystem share: the owning file
// system (kept alive by the entry), the full path and its last component.

#include "persistence/storage/IFileSystemEntry.h"

#include <memory>
#include <string>

namespace Vellgate::Persistence::Storage {

class SafeFileSystem;

class FileSystemEntry : public virtual IFileSystemEntry {
public:
    FileSystemEntry(std::shared_ptr<const SafeFileSystem> fileSystem, std::string absolutePath);

    const SafeFileSystem& fileSystem() const { return *_fileSystem; }
    const std::string& absolutePath() const { return _absolutePath; }
    const std::string& name() const override { return _name; }
    std::string GetPath(const IDirectory& relativeTo) const override;
    std::shared_ptr<IDirectory> GetParent() const override;

protected:
    std::shared_ptr<const SafeFileSystem> _fileSystem;
    std::string _absolutePath;
    std::string _name;
};

} // namespace Vellgate::Persistence::Storage
