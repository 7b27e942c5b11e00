/*
 * Implements a file entry over two layers. Size, existence, deletion, copying and plain streams
 * work on the path itself, whereas Save, Load and Revert are passed to the owning SafeFileSystem
 * with that path. Copying, moving and OpenWrite create the target's parent folder first.
 */
#include "persistence/storage/FileSystemFile.h"

#include "engine/base/Errors.h"
#include "engine/base/FileStream.h"
#include "persistence/storage/FileOperations.h"
#include "persistence/storage/SafeFileSystem.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Vellgate::Persistence::Storage {

namespace {

const FileSystemFile& RequireSafeEntry(const IFile& destination) {
    // The pointer form yields null for a foreign IFile, which allows the specific error below.
    // Only the type is tested, so an entry of another SafeFileSystem is accepted.
    const auto* file = dynamic_cast<const FileSystemFile*>(&destination);
    if (file == nullptr) throw Engine::InvalidOperationError("The destination does not belong to a safe file system.");
    return *file;
}

void CreateParent(const std::string& path) {
    std::error_code ec;
    // Folders that already exist are not an error, so callers need not check first.
    fs::create_directories(SafeFileSystem::ParentOf(path), ec);
    if (ec) throw Engine::IOError(ec.message() + ": '" + path + "'");
}

} // namespace

bool FileSystemFile::exists() const {
    std::error_code ec;
    return fs::is_regular_file(_absolutePath, ec);
}

std::int64_t FileSystemFile::GetSize() const {
    std::error_code ec;
    const auto size = fs::file_size(_absolutePath, ec);
    // Every failed size query gets this message, whatever the system's reason.
    if (ec) throw Engine::IOError("Could not find file '" + _absolutePath + "'.");
    return static_cast<std::int64_t>(size);
}

void FileSystemFile::Delete() const {
    std::error_code ec;
    // Removing a file that is already missing sets no error, so the call succeeds.
    fs::remove(_absolutePath, ec);
    if (ec) throw Engine::IOError(ec.message() + ": '" + _absolutePath + "'");
}

void FileSystemFile::CopyTo(const IFile& destination, bool overwrite) const {
    const FileSystemFile& target = RequireSafeEntry(destination);
    // Checked before CreateParent so that a missing source leaves no new folders behind.
    if (!exists()) throw Engine::IOError("Could not find file '" + _absolutePath + "'.");
    CreateParent(target.absolutePath());
    std::error_code ec;
    // With overwrite false, an existing target sets ec and becomes an IOError.
    fs::copy_file(_absolutePath, target.absolutePath(),
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (ec) throw Engine::IOError(ec.message() + ": '" + target.absolutePath() + "'");
}

void FileSystemFile::MoveTo(const IFile& destination) const {
    const FileSystemFile& target = RequireSafeEntry(destination);
    if (!exists()) throw Engine::IOError("Could not find file '" + _absolutePath + "'.");
    CreateParent(target.absolutePath());
    // The rename goes through the source's file system and replaces an existing target. A rename
    // cannot cross mount points, and there is no copy as a fallback.
    _fileSystem->operations().Rename(_absolutePath, target.absolutePath());
}

std::unique_ptr<Engine::Stream> FileSystemFile::OpenRead() const {
    return std::make_unique<Engine::FileStream>(_absolutePath, Engine::FileMode::Open, Engine::FileAccess::Read);
}

std::unique_ptr<Engine::Stream> FileSystemFile::OpenWrite(bool replaceExisting) const {
    CreateParent(_absolutePath);
    return std::make_unique<Engine::FileStream>(
        _absolutePath, replaceExisting ? Engine::FileMode::Create : Engine::FileMode::CreateNew,
        Engine::FileAccess::Write);
}

void FileSystemFile::Save(const Core::Streams::WriteDataFunc& writeDataFunc) const {
    _fileSystem->SaveFile(_absolutePath, writeDataFunc);
}

void FileSystemFile::Load(const Core::Streams::ReadDataFunc& readDataFunc) const {
    _fileSystem->LoadFile(_absolutePath, readDataFunc);
}

bool FileSystemFile::Revert() const { return _fileSystem->RevertFile(_absolutePath); }

} // namespace Vellgate::Persistence::Storage
