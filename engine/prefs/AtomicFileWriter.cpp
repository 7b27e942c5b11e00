/*
 * Writes the bytes to a side file in the same folder, syncs it, renames it over the target and
 * then syncs the folder. The order carries the guarantee: a rename before the file sync could
 * leave the target name pointing at bytes not yet on disk. Until the rename succeeds, a failure
 * only costs the side file.
 */
#include "engine/prefs/AtomicFileWriter.h"

#include "engine/base/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

std::string Describe(const char* action, const std::filesystem::path& path, int error) {
    return std::string("Cannot ") + action + " '" + path.string() + "': " + std::strerror(error);
}

// Closes the descriptor on every exit path; close errors after a successful
// fsync carry no information we could act on.
struct FdGuard {
    int fd;
    ~FdGuard() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

std::filesystem::path AtomicFileWriter::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".temp";
    return temp;
}

void AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view content) {
    const auto temp = TempPathFor(path);
    auto discardTemp = [&temp] {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    };
    try {
        {
            // A leftover temp file is truncated and reused. Mode 0600 gives a newly created file
            // to its owner alone, and the rename carries that mode to the target.
            FdGuard file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
            if (file.fd < 0) {
                throw IOError(Describe("create", temp, errno));
            }
            const char* data = content.data();
            std::size_t left = content.size();
            // write may take fewer bytes than asked: with 10 left and 4 written, data moves on by
            // 4 and the loop asks for 6. A call interrupted by a signal is repeated unchanged.
            while (left > 0) {
                const ssize_t written = ::write(file.fd, data, left);
                if (written < 0) {
                    if (errno == EINTR) {
                        continue;
                    }
                    throw IOError(Describe("write", temp, errno));
                }
                data += written;
                left -= static_cast<std::size_t>(written);
            }
            SyncFile(file.fd, temp);
            const int fd = file.fd;
            // Taken from the guard before closing, so that a throw below cannot close the same
            // descriptor number twice.
            file.fd = -1;
            if (::close(fd) != 0) {
                throw IOError(Describe("close", temp, errno));
            }
        }
        if (std::rename(temp.c_str(), path.c_str()) != 0) {
            throw IOError(Describe("replace", path, errno));
        }
    } catch (...) {
        discardTemp();
        throw;
    }
    // Outside the try because the temp name is gone after the rename. A bare file name has an
    // empty parent, which means the current folder.
    auto folder = path.parent_path();
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

void AtomicFileWriter::SyncFile(int fd, const std::filesystem::path& path) {
    if (::fsync(fd) != 0) {
        throw IOError(Describe("sync", path, errno));
    }
}

void AtomicFileWriter::SyncFolder(const std::filesystem::path& folder) {
    FdGuard dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) {
        throw IOError(Describe("open folder", folder, errno));
    }
    if (::fsync(dir.fd) != 0) {
        throw IOError(Describe("sync folder", folder, errno));
    }
}

} // namespace Engine
