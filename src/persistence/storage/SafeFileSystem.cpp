/*
 * Maps relative paths to full paths below a root and saves, loads and reverts the files there.
 * Entries are created through FileIn, SubdirectoryIn and the two List methods, and each holds a
 * shared pointer to this object plus its full path. SaveFile writes a temporary sibling, moves the
 * old content aside and renames the new file into place; RevertFile runs the backup chain the
 * other way. Renames go through the FileOperations object, which the With methods hand on to their
 * copies, except WithFileOperations, which replaces it.
 */
#include "persistence/storage/SafeFileSystem.h"

#include "engine/base/Errors.h"
#include "engine/base/FileStream.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/storage/FileOperations.h"
#include "persistence/storage/FileSystemDirectory.h"
#include "persistence/storage/FileSystemFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Vellgate::Persistence::Storage {

namespace {

// An empty string counts as blank too, since all_of is true for an empty range.
bool IsBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

// Looks at the link itself rather than its target, so a dangling symbolic link still counts as
// present. A status that cannot be read counts as absent.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A missing path is no error: fs::remove then returns false and leaves ec clear.
void RemoveIfExists(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) throw Engine::IOError(ec.message() + ": '" + path + "'");
}

// The span only views the vector, so the optional must outlive it. No salt and an empty salt both
// give an empty span.
std::span<const std::uint8_t> SaltSpan(const std::optional<std::vector<std::uint8_t>>& salt) {
    return salt ? std::span<const std::uint8_t>(*salt) : std::span<const std::uint8_t>();
}

} // namespace

SafeFileSystem::SafeFileSystem(std::optional<std::string> path, std::optional<std::vector<std::uint8_t>> salt,
                               int backups, std::shared_ptr<FileOperations> operations)
    : _backups(backups), _salt(std::move(salt)),
      _operations(operations ? std::move(operations) : std::make_shared<FileOperations>()) {
    if (backups < 0) throw Engine::ArgumentOutOfRangeError("backups");
    // Without a path the name stays empty and the methods that need a root must check
    // _absolutePath first.
    if (path) {
        _absolutePath = NormalizeFull(*path);
        _name = LastComponent(*_absolutePath);
    }
}

// Relative input is resolved against the current working directory. Trailing slashes are cut
// because lexically_normal keeps them and the prefix checks expect a root without one:
// "/data/app/" becomes "/data/app", while "/" stays as it is.
std::string SafeFileSystem::NormalizeFull(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    std::string full = fs::absolute(fs::path(p)).lexically_normal().string();
    while (full.size() > 1 && full.back() == '/')
        full.pop_back();
    return full;
}

std::string SafeFileSystem::LastComponent(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "/a/b" gives "/a", "/a" gives "/", and a path without a slash gives an empty string.
std::string SafeFileSystem::ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// An absolute path replaces the root when joined, so it passes only if it already lies inside. The
// character after the prefix must be a slash: with root "/data/app", "../app2/x" becomes
// "/data/app2/x", which shares the first nine characters but has '2' next and is refused. The
// check is purely textual and does not resolve symbolic links.
std::string SafeFileSystem::AbsolutePath(std::string_view root, std::string_view path) {
    if (IsBlank(path)) throw Engine::ArgumentError("Value cannot be null or whitespace", "path");
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    fs::path combined = fs::path(std::string(root)) / fs::path(p);
    std::string full = combined.lexically_normal().string();
    while (full.size() > 1 && full.back() == '/')
        full.pop_back();
    const std::string rootText(root);
    const bool inside = full == rootText || (rootText == "/" ? full.size() > 1 && full[0] == '/'
                                                             : full.size() > rootText.size() &&
                                                                   full.compare(0, rootText.size(), rootText) == 0 &&
                                                                   full[rootText.size()] == '/');
    if (!inside)
        throw Engine::ArgumentError("Invalid path: " + std::string(path) + ", when root is " + rootText, "path");
    return full;
}

// The result must be strictly below the directory; the directory itself is refused. For
// "/data/app" skip is 10, so "/data/app/s/a.json" gives "s/a.json". For "/" skip is 1, as the root
// already ends in its slash.
std::string SafeFileSystem::RelativePathBelow(const std::string& directory, std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    std::string full = (fs::path(directory) / fs::path(p)).lexically_normal().string();
    while (full.size() > 1 && full.back() == '/')
        full.pop_back();
    const std::size_t skip = directory == "/" ? 1 : directory.size() + 1;
    const bool below = full.size() > skip && full.compare(0, directory.size(), directory) == 0 &&
                       (directory == "/" || full[directory.size()] == '/');
    if (!below) throw Engine::ArgumentError("Invalid path: " + full + ", when root is: " + directory, "absolutePath");
    return full.substr(skip);
}

// Entries carry their own full path; a root without one falls through to the error.
std::string SafeFileSystem::GetAbsolutePath(const IFileSystemEntry& entry) {
    if (const auto* e = dynamic_cast<const FileSystemEntry*>(&entry)) return e->absolutePath();
    if (const auto* root = dynamic_cast<const SafeFileSystem*>(&entry)) {
        if (root->_absolutePath) return *root->_absolutePath;
    }
    throw Engine::InvalidOperationError("Entry does not belong to a safe file system.");
}

// The new path is resolved inside the current root, so this can only stay there or go deeper:
// "saves" below "/data/app" gives "/data/app/saves". Without a root, the working directory serves
// as one.
std::shared_ptr<SafeFileSystem> SafeFileSystem::WithPath(std::string_view newPath) const {
    const std::string root = _absolutePath.value_or(NormalizeFull("."));
    return std::make_shared<SafeFileSystem>(AbsolutePath(root, newPath), _salt, _backups, _operations);
}

std::shared_ptr<SafeFileSystem> SafeFileSystem::WithSalt(std::optional<std::vector<std::uint8_t>> newSalt) const {
    return std::make_shared<SafeFileSystem>(_absolutePath, std::move(newSalt), _backups, _operations);
}

std::shared_ptr<SafeFileSystem> SafeFileSystem::WithBackups(int newBackups) const {
    return std::make_shared<SafeFileSystem>(_absolutePath, _salt, newBackups, _operations);
}

std::shared_ptr<SafeFileSystem> SafeFileSystem::WithFileOperations(std::shared_ptr<FileOperations> operations) const {
    return std::make_shared<SafeFileSystem>(_absolutePath, _salt, _backups, std::move(operations));
}

std::shared_ptr<SafeFileSystem> SafeFileSystem::WithPrivateFiles() const {
    auto copy = std::make_shared<SafeFileSystem>(_absolutePath, _salt, _backups, _operations);
    // Set while the copy is still unshared, which keeps instances immutable to their callers.
    copy->_privateFiles = true;
    return copy;
}

bool SafeFileSystem::exists() const {
    if (!_absolutePath) return false;
    std::error_code ec;
    return fs::is_directory(*_absolutePath, ec);
}

// The other directory does the subtraction, so a root without a path throws before it is asked.
std::string SafeFileSystem::GetPath(const IDirectory& relativeTo) const {
    return relativeTo.ToRelativePath(GetAbsolutePath(*this));
}

std::string SafeFileSystem::ToRelativePath(std::string_view path) const {
    if (!_absolutePath) throw Engine::InvalidOperationError("The file system has no root path.");
    return RelativePathBelow(*_absolutePath, path);
}

// Names are sorted because directory iteration has no defined order. A folder that cannot be
// opened gives an empty list, and an error midway ends the walk with the names found so far.
std::vector<std::shared_ptr<IDirectory>> SafeFileSystem::ListSubdirectories(const std::string& directory) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that one entry whose type cannot be read is skipped without ending
        // the loop.
        std::error_code typeEc;
        if (it->is_directory(typeEc)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<IDirectory>> result;
    for (const auto& n : names)
        result.push_back(std::make_shared<FileSystemDirectory>(shared_from_this(),
                                                               directory == "/" ? "/" + n : directory + "/" + n));
    return result;
}

// Takes whatever is not reported as a directory, including entries whose type cannot be read and
// any ".temp" or ".bak" siblings.
std::vector<std::shared_ptr<IFile>> SafeFileSystem::ListFiles(const std::string& directory) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_directory(typeEc)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<IFile>> result;
    for (const auto& n : names)
        result.push_back(
            std::make_shared<FileSystemFile>(shared_from_this(), directory == "/" ? "/" + n : directory + "/" + n));
    return result;
}

// The entry need not exist on disk. shared_from_this throws std::bad_weak_ptr unless a shared_ptr
// owns this instance.
std::shared_ptr<IFile> SafeFileSystem::FileIn(const std::string& directory, std::string_view path) const {
    if (path.empty()) throw Engine::ArgumentError("Value cannot be null or empty.", "path");
    return std::make_shared<FileSystemFile>(shared_from_this(), AbsolutePath(directory, path));
}

std::shared_ptr<IDirectory> SafeFileSystem::SubdirectoryIn(const std::string& directory, std::string_view path) const {
    if (path.empty()) throw Engine::ArgumentError("Value cannot be null or empty.", "path");
    return std::make_shared<FileSystemDirectory>(shared_from_this(), AbsolutePath(directory, path));
}

std::vector<std::shared_ptr<IDirectory>> SafeFileSystem::GetSubdirectories() const {
    if (!_absolutePath) return {};
    return ListSubdirectories(*_absolutePath);
}

std::vector<std::shared_ptr<IFile>> SafeFileSystem::GetFiles() const {
    if (!_absolutePath) return {};
    return ListFiles(*_absolutePath);
}

std::shared_ptr<IFile> SafeFileSystem::File(std::string_view path) const {
    // Checked before the root, so an empty path is an error even where a missing root would give
    // null.
    if (path.empty()) throw Engine::ArgumentError("Value cannot be null or empty.", "path");
    if (!_absolutePath) return nullptr;
    return FileIn(*_absolutePath, path);
}

std::shared_ptr<IDirectory> SafeFileSystem::Subdirectory(std::string_view path) const {
    if (path.empty()) throw Engine::ArgumentError("Value cannot be null or empty.", "path");
    if (!_absolutePath) return nullptr;
    return SubdirectoryIn(*_absolutePath, path);
}

// A root that is already gone is no error. Without recursive, a folder that still has content
// fails with IOError.
void SafeFileSystem::Delete(bool recursive) const {
    if (!_absolutePath) return;
    std::error_code ec;
    if (recursive) fs::remove_all(*_absolutePath, ec);
    else fs::remove(*_absolutePath, ec);
    if (ec) throw Engine::IOError(ec.message() + ": '" + *_absolutePath + "'");
}

// Frees the next name before moving into it, so the recursion works from the oldest generation
// back. With two backups, level 2 deletes f.bak.bak, level 1 renames f.bak to f.bak.bak, and level
// 0 renames f to f.bak.
void SafeFileSystem::Backup(const std::string& path, int level) const {
    if (level < _backups) {
        const std::string next = path + std::string(BakSuffix);
        if (Exists(next)) Backup(next, level + 1);
        _operations->Rename(path, next);
    } else {
        RemoveIfExists(path);
    }
}

void SafeFileSystem::SaveFile(const std::string& file, const Core::Streams::WriteDataFunc& writeDataFunc) const {
    // A sibling of the target, so the final rename stays within one folder.
    const std::string temp = file + std::string(TempSuffix);
    const std::string parked = file + std::string(BakSuffix) + std::string(TempSuffix);
    const std::string folder = ParentOf(file);
    // Parked content is deleted at the end only when it is no longer the
    // sole copy of the previous save.
    bool parkedIsOnlyCopy = false;
    try {
        {
            std::error_code ec;
            fs::create_directories(folder, ec);
            if (ec) throw Engine::IOError(ec.message() + ": '" + folder + "'");
        }
        {
            Engine::FileStream stream(temp, Engine::FileMode::Create, Engine::FileAccess::ReadWrite);
            if (_privateFiles) {
                // Narrowed before a byte is written, so the secret is never
                // readable by others, and the rename keeps the mode.
                std::error_code ec;
                fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
                if (ec) throw Engine::IOError(ec.message() + ": '" + temp + "'");
            }
            try {
                Core::Streams::StreamExtensions::WriteTamperProofData(stream, SaltSpan(_salt), writeDataFunc);
                // The rename below must never put a file in place whose bytes
                // are still only in the page cache.
                _operations->SyncFile(stream);
            } catch (...) {
                // An error while closing is swallowed so that the caller sees the one that stopped
                // the write.
                try {
                    stream.Dispose();
                } catch (...) {
                }
                throw;
            }
            // Closed before the renames; an error here still finds the old file untouched.
            stream.Dispose();
        }
        if (Exists(file)) {
            if (_backups >= 1) {
                Backup(file, 0);
            } else {
                // Clears a leftover from an earlier save so the name is free for the current
                // content.
                RemoveIfExists(parked);
                _operations->Rename(file, parked);
                parkedIsOnlyCopy = true;
            }
        }
        try {
            _operations->Rename(temp, file);
        } catch (...) {
            // Puts the previous content back under its own name. If that fails too, the flag stays
            // true and the outer handler leaves the parked file on disk.
            if (parkedIsOnlyCopy) {
                try {
                    _operations->Rename(parked, file);
                    parkedIsOnlyCopy = false;
                } catch (...) {
                }
            }
            throw;
        }
        // The new content is in place, so the parked copy may go. If the folder sync then throws,
        // the new file stays and the error still reaches the caller.
        parkedIsOnlyCopy = false;
        _operations->SyncFolder(folder);
    } catch (...) {
        std::error_code ec;
        if (!parkedIsOnlyCopy) fs::remove(parked, ec);
        fs::remove(temp, ec);
        throw;
    }
    // The save has succeeded by now, so failures to clean up are ignored.
    std::error_code ec;
    fs::remove(parked, ec);
    fs::remove(temp, ec);
}

// Uses this instance's salt just as SaveFile does. The stream is closed on both paths, and an
// error from reading wins over one from closing.
void SafeFileSystem::LoadFile(const std::string& file, const Core::Streams::ReadDataFunc& readDataFunc) const {
    Engine::FileStream stream(file, Engine::FileMode::Open, Engine::FileAccess::Read);
    try {
        Core::Streams::StreamExtensions::ReadTamperProofData(stream, SaltSpan(_salt), readDataFunc);
    } catch (...) {
        try {
            stream.Dispose();
        } catch (...) {
        }
        throw;
    }
    stream.Dispose();
}

// Returns false, changing nothing, when there is no backup. Otherwise f.bak is parked first so the
// recursive call can fill its name from f.bak.bak: with f=C, f.bak=B and f.bak.bak=A the result is
// f=B and f.bak=A. The step flags record how far it got, so the handler undoes only what happened.
bool SafeFileSystem::RevertFile(const std::string& file) const {
    const std::string bak = file + std::string(BakSuffix);
    if (!Exists(bak)) return false;
    const std::string temp = file + std::string(TempSuffix);
    const std::string parkedBak = bak + ".baktmp";
    bool stepA = false;
    bool stepB = false;
    bool stepC = false;
    bool stepD = false;
    try {
        RemoveIfExists(parkedBak);
        _operations->Rename(bak, parkedBak);
        stepA = true;
        stepB = RevertFile(bak);
        // The current content is set aside rather than deleted, so it can return if the next
        // rename fails.
        if (Exists(file)) {
            RemoveIfExists(temp);
            _operations->Rename(file, temp);
            stepC = true;
        }
        _operations->Rename(parkedBak, file);
        stepD = true;
        _operations->SyncFolder(ParentOf(file));
    } catch (...) {
        std::error_code ec;
        if (stepD) {
            // Everything moved; only durability is in doubt. Nothing to undo.
            fs::remove(temp, ec);
            throw;
        }
        // Undo in reverse order; an error while undoing stops it and wins.
        if (stepC && !Exists(file)) _operations->Rename(temp, file);
        if (stepB) Backup(bak, 0);
        if (stepA && Exists(parkedBak)) _operations->Rename(parkedBak, bak);
        throw;
    }
    // Only here is the replaced content dropped; a failure to delete it does not change the
    // result.
    std::error_code ec;
    fs::remove(temp, ec);
    return true;
}

void SafeFileSystem::Reflect(Engine::TypeBuilder<SafeFileSystem>& t) {
    t.Name("SafeFileSystem").Implements<IFileSystem>().Implements<IDirectory>();
}

} // namespace Vellgate::Persistence::Storage
