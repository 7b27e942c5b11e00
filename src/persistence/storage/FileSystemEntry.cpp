/*
 * Gives files and directories their name, relative path and parent from one absolute path held as
 * a string.
 */
#include "persistence/storage/FileSystemEntry.h"

#include "persistence/storage/FileSystemDirectory.h"
#include "persistence/storage/IDirectory.h"
#include "persistence/storage/SafeFileSystem.h"

namespace Vellgate::Persistence::Storage {

// _name is computed from the member, not the moved parameter, so _absolutePath must stay declared
// before _name.
FileSystemEntry::FileSystemEntry(std::shared_ptr<const SafeFileSystem> fileSystem, std::string absolutePath)
    : _fileSystem(std::move(fileSystem)), _absolutePath(std::move(absolutePath)),
      _name(SafeFileSystem::LastComponent(_absolutePath)) {}

std::string FileSystemEntry::GetPath(const IDirectory& relativeTo) const {
    return relativeTo.ToRelativePath(_absolutePath);
}

std::shared_ptr<IDirectory> FileSystemEntry::GetParent() const {
    const std::string parent = SafeFileSystem::ParentOf(_absolutePath);
    // A parent equal to the root returns the file system object itself, not a new entry; the cast
    // is needed because the interface hands out a non-const IDirectory.
    if (_fileSystem->absolutePath() && parent == *_fileSystem->absolutePath())
        return std::const_pointer_cast<SafeFileSystem>(_fileSystem);
    if (parent.empty()) return nullptr;
    return std::make_shared<FileSystemDirectory>(_fileSystem, parent);
}

} // namespace Vellgate::Persistence::Storage
