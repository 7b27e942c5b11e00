/*
 * Serves a directory as a thin handle: listing and path resolution go to SafeFileSystem with this
 * absolute path as the base, while the existence test and deletion act on the disk directly.
 */
#include "persistence/storage/FileSystemDirectory.h"

#include "engine/base/Errors.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"

#include <filesystem>
#include <system_error>

namespace Vellgate::Persistence::Storage {

bool FileSystemDirectory::exists() const {
    std::error_code ec;
    // The error code overload does not throw; a missing path, a regular file or a failed query
    // gives false.
    return std::filesystem::is_directory(_absolutePath, ec);
}

std::vector<std::shared_ptr<IDirectory>> FileSystemDirectory::GetSubdirectories() const {
    return _fileSystem->ListSubdirectories(_absolutePath);
}

std::vector<std::shared_ptr<IFile>> FileSystemDirectory::GetFiles() const {
    return _fileSystem->ListFiles(_absolutePath);
}

std::shared_ptr<IFile> FileSystemDirectory::File(std::string_view path) const {
    return _fileSystem->FileIn(_absolutePath, path);
}

std::shared_ptr<IDirectory> FileSystemDirectory::Subdirectory(std::string_view path) const {
    return _fileSystem->SubdirectoryIn(_absolutePath, path);
}

std::string FileSystemDirectory::ToRelativePath(std::string_view path) const {
    return SafeFileSystem::RelativePathBelow(_absolutePath, path);
}

void FileSystemDirectory::Delete(bool recursive) const {
    std::error_code ec;
    // Without recursive, a directory that still has entries is an error; a path that is already
    // gone is not an error in either case.
    if (recursive) std::filesystem::remove_all(_absolutePath, ec);
    else std::filesystem::remove(_absolutePath, ec);
    if (ec) throw Engine::IOError(ec.message() + ": '" + _absolutePath + "'");
}

} // namespace Vellgate::Persistence::Storage
