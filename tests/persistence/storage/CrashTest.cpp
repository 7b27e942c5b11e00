#include "StorageTestSupport.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/SafeFileSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Vellgate::Persistence::Storage;
using namespace StorageTestSupport;

namespace {

std::string Payload(long n) { return std::to_string(n) + ":" + std::string(2000 + n % 3000, 'x'); }

long Counter(const std::vector<std::uint8_t>& bytes) {
    const std::string s(bytes.begin(), bytes.end());
    const auto colon = s.find(':');
    if (colon == std::string::npos || s != Payload(std::stol(s.substr(0, colon)))) return -2;
    return std::stol(s.substr(0, colon));
}

// Loads the file, else its newest backup; -1 when neither is readable.
long Recover(const std::shared_ptr<SafeFileSystem>& fs) {
    for (const char* name : {"save", "save.bak"}) {
        try {
            return Counter(FileSystemExtensions::LoadRawData(*fs->File(name)));
        } catch (...) {
        }
    }
    return -1;
}

// A child saves an increasing counter in a loop and reports each completed
// save through a pipe; it is killed with SIGKILL after a random few ms.
// After every kill the file or its newest backup must load, and hold a
// counter no older than the last save the child reported complete.
TEST(CrashTest, KilledSavesNeverLoseACompletedSave) {
    TempFolder dir;
    auto fs = std::make_shared<SafeFileSystem>(dir.path(), std::vector<std::uint8_t>{1, 2, 3}, 2);
    std::mt19937 rng(12345);
    long lastAck = -1;
    int kills = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    for (int round = 0; round < 220 && std::chrono::steady_clock::now() < deadline; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const long start = lastAck + 1;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            for (long n = start;; ++n) {
                try {
                    const std::string p = Payload(n);
                    FileSystemExtensions::SaveRawData(
                        *fs->File("save"), std::span(reinterpret_cast<const std::uint8_t*>(p.data()), p.size()));
                } catch (...) {
                    ::_exit(3);
                }
                if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 6000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << WEXITSTATUS(status);
        ++kills;
        long n = 0;
        while (::read(fds[0], &n, sizeof n) == sizeof n)
            lastAck = std::max(lastAck, n);
        ::close(fds[0]);
        const long recovered = Recover(fs);
        if (lastAck >= 0) {
            ASSERT_GE(recovered, lastAck) << "round " << round;
        }
        lastAck = std::max(lastAck, recovered);
    }
    EXPECT_GE(kills, 200);
    EXPECT_GE(lastAck, 0) << "no save ever completed";
}

} // namespace
