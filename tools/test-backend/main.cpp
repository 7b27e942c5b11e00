// vellgate-test-backend [--idle-seconds N] [--settings FILE]
//                       [--settings-fault stall|drip|503]: runs the local
// test backend and prints "http=<port> https=<port> ca=<file>" on one line.
// Stops on SIGTERM or SIGINT, or after N seconds without a request (default
// 600), so a forgotten instance never outlives its test run for long.
// --settings serves the file's text as the settings answer (fresh for an
// hour); --settings-fault makes that answer stall, drip a byte every 1.5 s,
// or fail with 503 and an error envelope.

#include "test-backend/TestBackend.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <iostream>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
} // namespace

int main(int argc, char** argv) {
    long idleSeconds = 600;
    std::string settingsFile;
    std::string settingsFault;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--idle-seconds") == 0 && i + 1 < argc) {
            idleSeconds = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--settings") == 0 && i + 1 < argc) {
            settingsFile = argv[++i];
        } else if (std::strcmp(argv[i], "--settings-fault") == 0 && i + 1 < argc) {
            settingsFault = argv[++i];
        } else {
            std::cerr << "usage: vellgate-test-backend [--idle-seconds N] [--settings FILE] [--settings-fault stall|drip|503]\n";
            return 2;
        }
    }
    Vellgate::Tools::TestBackend::ScriptedAnswer settings;
    if (!settingsFile.empty()) {
        std::ifstream in(settingsFile, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << settingsFile << "\n";
            return 1;
        }
        settings.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        settings.contentType = "application/json";
        const std::time_t expires = std::time(nullptr) + 3600;
        char text[64];
        std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", std::gmtime(&expires));
        settings.headers.emplace_back("Expires", text);
    }
    if (settingsFault == "stall") {
        settings.fault = Vellgate::Tools::TestBackend::Fault::StallBeforeHeaders;
    } else if (settingsFault == "drip") {
        settings.fault = Vellgate::Tools::TestBackend::Fault::Drip;
        settings.dripInterval = std::chrono::milliseconds(1500);
    } else if (settingsFault == "503") {
        settings = Vellgate::Tools::TestBackend::ScriptedAnswer{};
        settings.status = 503;
        settings.contentType = "application/json";
        settings.body = R"({"error": {"category": "Settings", "code": 503, "message": "Down for upkeep"}})";
    } else if (!settingsFault.empty()) {
        std::cerr << "unknown settings fault " << settingsFault << "\n";
        return 2;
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
    if (!settingsFile.empty() || !settingsFault.empty()) backend.Script("/api/v2/settings", settings);
    std::cout << "http=" << backend.httpPort() << " https=" << backend.httpsPort() << " ca=" << backend.caFile().string()
              << std::endl;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (std::chrono::steady_clock::now() - backend.lastActivity() > std::chrono::seconds(idleSeconds)) break;
    }
    backend.Stop();
    return 0;
}
