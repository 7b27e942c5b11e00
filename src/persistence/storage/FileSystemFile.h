#pragma once
// A file entry of a SafeFileSystem; see SafeFileSystem for Save, Load and
// Revert. CopyTo and MoveTo need a destination of a SafeFileSystem
// (InvalidOperationError otherwise) and a source that exists (IOError
// "Could not find file '<path>'."); they create the destination's folder.

#include "persistence/storage/FileSystemEntry.h"
#include "persistence/storage/IFile.h"

namespace Vellgate::Persistence::Storage {

class FileSystemFile final : public FileSystemEntry, public IFile {
public:
    using FileSystemEntry::FileSystemEntry;

    bool exists() const override;
    std::int64_t GetSize() const override;
    void Delete() const override;
    void CopyTo(const IFile& destination, bool overwrite) const override;
    void MoveTo(const IFile& destination) const override;
    std::unique_ptr<Engine::Stream> OpenRead() const override;
    std::unique_ptr<Engine::Stream> OpenWrite(bool replaceExisting) const override;
    void Save(const Core::Streams::WriteDataFunc& writeDataFunc) const override;
    void Load(const Core::Streams::ReadDataFunc& readDataFunc) const override;
    bool Revert() const override;
};

} // namespace Vellgate::Persistence::Storage
