// The backend executable as CI and other tools run it: started, read for
// its ports, stopped by pid.

#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts the real executable with its standard output on a pipe, reads the one line it prints,
// then ends it with SIGTERM and checks the exit.
TEST(BackendProcessTest, PrintsItsPortsAndStopsOnSigterm) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(VG_TEST_BACKEND_EXE, VG_TEST_BACKEND_EXE, "--idle-seconds", "60", static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit ends the child at once, so it does not run on
        // through the parent's tests.
        _exit(127);
    }
    // The parent must close its own write end, or the read loop would never see the end of the
    // pipe if the child died without printing.
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    EXPECT_EQ(line.rfind("http=", 0), 0u) << line;
    EXPECT_NE(line.find(" https="), std::string::npos);
    const auto caAt = line.find(" ca=");
    ASSERT_NE(caAt, std::string::npos);
    // Skips the four characters of " ca=" and takes the rest of the line, so the path may contain
    // spaces.
    const std::string ca = line.substr(caAt + 4);
    EXPECT_EQ(access(ca.c_str(), R_OK), 0) << ca;

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A normal exit with code 0 shows that the signal was handled; a process killed by it would
    // not count as exited.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(access(ca.c_str(), F_OK), 0) << "the CA file is removed on stop";
}

} // namespace
