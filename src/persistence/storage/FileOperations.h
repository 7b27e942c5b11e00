#pragma once
// The few operating-system steps of an atomic save whose failure must be
// handled rather than assumed away: making a written file durable, renaming,
// and making a directory's entries durable. SafeFileSystem calls them
// through this class so tests can make any one of them fail. Every failure
// is IOError naming the path.

#include <string>

namespace Engine {
class FileStream;
}

namespace Vellgate::Persistence::Storage {

class FileOperations {
public:
    virtual ~FileOperations() = default;
    // Flushes and fsyncs an open file.
    virtual void SyncFile(Engine::FileStream& file);
    // Renames, replacing an existing target.
    virtual void Rename(const std::string& from, const std::string& to);
    // fsyncs a directory so renames and removals inside it survive a power cut.
    virtual void SyncFolder(const std::string& folder);
};

} // namespace Vellgate::Persistence::Storage
