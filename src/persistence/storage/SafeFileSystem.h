#pragma once
// The rooted file layer every persistent file goes through. Paths are
// resolved lexically below the root ("\" read as "/", "." and ".."
// resolved) and refused when they leave it, the root of a sibling folder
// that merely shares its name as a prefix included.
//
// Save writes f + ".temp" inside the tamper-evident envelope (SHA-1, this
// instance's salt), fsyncs it, rotates the previous content into up to
// `backups` generations (f.bak newest, f.bak.bak, ...; with 0 backups the
// previous content is parked as f.bak.temp until the rename succeeded),
// renames the new file into place and fsyncs the folder. Any failure before
// the rotation (a throwing payload writer, a full disk, a failed fsync)
// leaves f and its backups untouched and removes the temporary file; the
// error propagates. Load reads only f, never backups or leftovers; Revert
// moves every backup up one generation, discarding the current content, and
// undoes its steps on failure.
//
// The instance is an immutable value created with std::make_shared:
// WithPath, WithSalt, WithBackups and WithFileOperations return new ones.
// Entries it hands out keep it alive and hold no open handles.
//
// Failures: backups < 0 is ArgumentOutOfRangeError "backups"; path errors
// are ArgumentError ("path") "Value cannot be null or whitespace", "Value
// cannot be null or empty." or "Invalid path: <path>, when root is <root>";
// file errors are IOError (a missing file: "Could not find file '<path>'.");
// envelope errors as StreamExtensions describes. Not thread-safe; two
// instances saving the same file at once are not coordinated.

#include "core/streams/StreamExtensions.h"
#include "persistence/storage/IDirectory.h"
#include "persistence/storage/IFileSystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Storage {

class FileOperations;

class SafeFileSystem final : public IFileSystem,
                             public IDirectory,
                             public std::enable_shared_from_this<SafeFileSystem> {
public:
    static constexpr std::string_view TempSuffix = ".temp";
    static constexpr std::string_view BakSuffix = ".bak";

    explicit SafeFileSystem(std::optional<std::string> path,
                            std::optional<std::vector<std::uint8_t>> salt = std::nullopt, int backups = 0,
                            std::shared_ptr<FileOperations> operations = nullptr);

    std::shared_ptr<SafeFileSystem> WithPath(std::string_view newPath) const;
    std::shared_ptr<SafeFileSystem> WithSalt(std::optional<std::vector<std::uint8_t>> newSalt) const;
    std::shared_ptr<SafeFileSystem> WithBackups(int newBackups) const;
    // For tests that make a sync or rename fail.
    std::shared_ptr<SafeFileSystem> WithFileOperations(std::shared_ptr<FileOperations> operations) const;
    // The same root whose saves are readable and writable by the user alone
    // (0600), for records that hold secrets. Not passed on by the other With forms.
    std::shared_ptr<SafeFileSystem> WithPrivateFiles() const;
    bool privateFiles() const { return _privateFiles; }

    // The root; none when constructed without a path.
    const std::optional<std::string>& absolutePath() const { return _absolutePath; }
    int backups() const { return _backups; }
    const std::optional<std::vector<std::uint8_t>>& salt() const { return _salt; }

    // IFileSystemEntry
    const std::string& name() const override { return _name; }
    bool exists() const override;
    std::string GetPath(const IDirectory& relativeTo) const override;
    std::shared_ptr<IDirectory> GetParent() const override { return nullptr; }

    // IDirectory; a root without a path gives null entries and empty lists.
    std::vector<std::shared_ptr<IDirectory>> GetSubdirectories() const override;
    std::vector<std::shared_ptr<IFile>> GetFiles() const override;
    std::shared_ptr<IFile> File(std::string_view path) const override;
    std::shared_ptr<IDirectory> Subdirectory(std::string_view path) const override;
    std::string ToRelativePath(std::string_view path) const override;
    void Delete(bool recursive) const override;

    // root joined with path, normalised, required to be root or below it.
    static std::string AbsolutePath(std::string_view root, std::string_view path);
    // The full path of an entry of any SafeFileSystem; InvalidOperationError otherwise.
    static std::string GetAbsolutePath(const IFileSystemEntry& entry);

    // The file operations below work on full paths inside this file system.
    void SaveFile(const std::string& file, const Core::Streams::WriteDataFunc& writeDataFunc) const;
    void LoadFile(const std::string& file, const Core::Streams::ReadDataFunc& readDataFunc) const;
    bool RevertFile(const std::string& file) const;

    // Helpers shared with the entries.
    static std::string NormalizeFull(std::string_view path);
    static std::string LastComponent(const std::string& path);
    static std::string ParentOf(const std::string& path);
    static std::string RelativePathBelow(const std::string& directory, std::string_view path);
    std::vector<std::shared_ptr<IDirectory>> ListSubdirectories(const std::string& directory) const;
    std::vector<std::shared_ptr<IFile>> ListFiles(const std::string& directory) const;
    std::shared_ptr<IFile> FileIn(const std::string& directory, std::string_view path) const;
    std::shared_ptr<IDirectory> SubdirectoryIn(const std::string& directory, std::string_view path) const;
    FileOperations& operations() const { return *_operations; }

    static void Reflect(Engine::TypeBuilder<SafeFileSystem>& t);

private:
    void Backup(const std::string& path, int level) const;

    std::optional<std::string> _absolutePath;
    int _backups;
    std::string _name;
    std::optional<std::vector<std::uint8_t>> _salt;
    std::shared_ptr<FileOperations> _operations;
    bool _privateFiles = false;
};

} // namespace Vellgate::Persistence::Storage
