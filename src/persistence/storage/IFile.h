#pragma once
// A file of the safe file system. Save, Load and Revert work with the
// envelope and the rotated backups; the other operations see raw bytes.

#include "core/streams/StreamExtensions.h"
#include "persistence/storage/IFileSystemEntry.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Stream;
}

namespace Vellgate::Persistence::Storage {

class IFile : public virtual IFileSystemEntry {
public:
    virtual std::int64_t GetSize() const = 0;
    // Removes the current content; backups stay.
    virtual void Delete() const = 0;
    virtual void CopyTo(const IFile& destination, bool overwrite) const = 0;
    virtual void MoveTo(const IFile& destination) const = 0;
    virtual std::unique_ptr<Engine::Stream> OpenRead() const = 0;
    virtual std::unique_ptr<Engine::Stream> OpenWrite(bool replaceExisting) const = 0;
    // Writes the payload inside the envelope atomically, rotating backups.
    virtual void Save(const Core::Streams::WriteDataFunc& writeDataFunc) const = 0;
    // Reads and checks the envelope and hands the payload to the callback.
    virtual void Load(const Core::Streams::ReadDataFunc& readDataFunc) const = 0;
    // Replaces the content with the newest backup; false when there is none.
    virtual bool Revert() const = 0;
};

} // namespace Vellgate::Persistence::Storage
