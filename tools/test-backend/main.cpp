// vellgate-test-backend [--idle-seconds N]: runs the local test backend and
// prints "http=<port> https=<port> ca=<file>" on one line. Stops on SIGTERM
// or SIGINT, or after N seconds without a request (default 600), so a
// forgotten instance never outlives its test run for long.

#include "test-backend/TestBackend.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
} // namespace

int main(int argc, char** argv) {
    long idleSeconds = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--idle-seconds") == 0 && i + 1 < argc) {
            idleSeconds = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::cerr << "usage: vellgate-test-backend [--idle-seconds N]\n";
            return 2;
        }
    }
    if (idleSeconds <= 0) idleSeconds = 600;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    Vellgate::Tools::TestBackend::TestBackend backend;
    try {
        backend.Start();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cout << "http=" << backend.httpPort() << " https=" << backend.httpsPort() << " ca=" << backend.caFile().string()
              << std::endl;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (std::chrono::steady_clock::now() - backend.lastActivity() > std::chrono::seconds(idleSeconds)) break;
    }
    backend.Stop();
    return 0;
}
