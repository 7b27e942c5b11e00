#pragma once
// Replaces a file so that a crash or a full disk at any moment leaves either
// the old content or the new one, never a torn mix: the bytes go to
// "<file>.temp", which is flushed and synced, renamed over the file, and the
// folder is synced so the rename itself survives a power cut. Any failed
// step (including a failed sync) throws IOError naming the file; the temp
// file is removed and, unless the rename already happened, the old file is
// untouched. The sync steps are virtual so tests can make them fail.

#include <filesystem>
#include <string_view>

namespace Engine {

class AtomicFileWriter {
public:
    virtual ~AtomicFileWriter() = default;

    // Writes content to path atomically; throws IOError on any failure.
    void Write(const std::filesystem::path& path, std::string_view content);

    // The side file a write goes through first.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

protected:
    // Make the written bytes of an open file durable; throws IOError.
    virtual void SyncFile(int fd, const std::filesystem::path& path);
    // Make a rename inside folder durable; throws IOError.
    virtual void SyncFolder(const std::filesystem::path& folder);
};

} // namespace Engine
