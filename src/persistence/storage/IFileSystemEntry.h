#pragma once
// A file or directory below a SafeFileSystem root.

#include <memory>
#include <string>

namespace Vellgate::Persistence::Storage {

class IDirectory;

class IFileSystemEntry {
public:
    virtual ~IFileSystemEntry() = default;
    // The last component of the path.
    virtual const std::string& name() const = 0;
    virtual bool exists() const = 0;
    // The part of this entry's path below relativeTo, with "/" separators;
    // ArgumentError when it is not strictly below.
    virtual std::string GetPath(const IDirectory& relativeTo) const = 0;
    // The directory holding the entry; null for a root.
    virtual std::shared_ptr<IDirectory> GetParent() const = 0;
};

} // namespace Vellgate::Persistence::Storage
