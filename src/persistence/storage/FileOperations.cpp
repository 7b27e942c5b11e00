/*
 * Flushes files, renames paths and syncs directories through the operating system, adding the path
 * to the errors raised for the last two.
 */
#include "persistence/storage/FileOperations.h"

#include "engine/base/Errors.h"
#include "engine/base/FileStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Vellgate::Persistence::Storage {

void FileOperations::SyncFile(Engine::FileStream& file) { file.Flush(true); }

void FileOperations::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        // Saved at once, since building the message may allocate and change errno.
        const int err = errno;
        throw Engine::IOError(std::string(std::strerror(err)) + ": '" + from + "' -> '" + to + "'");
    }
}

void FileOperations::SyncFolder(const std::string& folder) {
    // O_DIRECTORY makes the open fail for anything that is not a directory.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        throw Engine::IOError(std::string(std::strerror(err)) + ": '" + folder + "'");
    }
    const int rc = ::fsync(fd);
    // Copied before close, which may overwrite errno; the value counts only when rc is nonzero.
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a directory at all; that is not a lost write.
    if (rc != 0 && err != EINVAL && err != ENOTSUP)
        throw Engine::IOError(std::string(std::strerror(err)) + ": '" + folder + "'");
}

} // namespace Vellgate::Persistence::Storage
