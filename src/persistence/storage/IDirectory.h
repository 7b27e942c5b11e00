#pragma once
// A directory of the safe file system. Paths given to File and Subdirectory
// are resolved against the directory and must stay inside it.

#include "persistence/storage/IFileSystemEntry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Persistence::Storage {

class IFile;

class IDirectory : public virtual IFileSystemEntry {
public:
    // Direct children, sorted by name; empty when the directory does not exist.
    virtual std::vector<std::shared_ptr<IDirectory>> GetSubdirectories() const = 0;
    virtual std::vector<std::shared_ptr<IFile>> GetFiles() const = 0;
    // An empty path is ArgumentError "Value cannot be null or empty." ("path");
    // a path leaving the directory ArgumentError "Invalid path: ..." ("path").
    virtual std::shared_ptr<IFile> File(std::string_view path) const = 0;
    virtual std::shared_ptr<IDirectory> Subdirectory(std::string_view path) const = 0;
    virtual std::string ToRelativePath(std::string_view path) const = 0;
    virtual void Delete(bool recursive) const = 0;
};

} // namespace Vellgate::Persistence::Storage
