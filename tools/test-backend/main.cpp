// vellgate-test-backend [--idle-seconds N] [--settings FILE]
//                       [--settings-fault stall|drip|503]
//                       [--ntp-skew SECONDS] [--ntp-modes MODE[,MODE[,MODE]]]
//                       [--ad-outcomes OUTCOME[,OUTCOME...]] [--ad-no-fill]
//                       [--store-pending PRODUCT]...:
// runs the local test backend: its http and https listeners and its three
// SNTP responders (127.0.0.1, 127.0.0.2 and 127.0.0.3 at one port). Prints
// "http=<port> https=<port> ca=<file>" on the first line, then one line
// "ntp=<address>:<port> mode=<mode> skew=<seconds>" per responder.
// Stops on SIGTERM or SIGINT, or after N seconds without a request of
// either kind (default 600), so a forgotten instance never outlives its test
// run for long. --settings serves the file's text as the settings answer
// (fresh for an hour); --settings-fault makes that answer stall, drip a byte
// every 1.5 s, or fail with 503 and an error envelope. The responders serve
// the machine's time plus --ntp-skew seconds, each in its mode (good by
// default): good, silent, or one of the broken replies a client must refuse
// (short, client-mode, version1, stratum0, leap3, zero-transmit,
// wrong-originate, other-port). The last line, "store=<url> store-key=<file>",
// names the store responder's address and the file of its receipt key, and
// "ads=<url>" the ad responder's: its videos fill (never with --ad-no-fill)
// and play the --ad-outcomes in order, then EarnedThenClosed.
// Each --store-pending PRODUCT adds a purchase of the product made elsewhere
// and not confirmed yet (the store delivers it at the game's next start),
// printed as "store-pending=<transaction> product=<product>" after those
// lines; every confirm the store then takes prints
// "store-confirmed=<transaction> count=<n>". When it stops it prints what
// the ad responder answered, one "ad: <line>" each (AdResponder::log).
// "spreadsheet=<url>" names the benchmark upload's service; each row it
// keeps prints "spreadsheet-row=<fields> <description>,<description>...".

#include "engine/platform/RewardedVideo.h"
#include "test-backend/AdResponder.h"
#include "test-backend/NtpResponder.h"
#include "test-backend/SpreadsheetResponder.h"
#include "test-backend/StoreResponder.h"
#include "test-backend/TestBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Vellgate::Tools::TestBackend::NtpMode;
using Vellgate::Tools::TestBackend::NtpResponder;

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

struct ModeName {
    NtpMode mode;
    const char* name;
};
constexpr ModeName ModeNames[] = {
    {NtpMode::Good, "good"},
    {NtpMode::Silent, "silent"},
    {NtpMode::Short, "short"},
    {NtpMode::ClientMode, "client-mode"},
    {NtpMode::Version1, "version1"},
    {NtpMode::Stratum0, "stratum0"},
    {NtpMode::Leap3, "leap3"},
    {NtpMode::ZeroTransmit, "zero-transmit"},
    {NtpMode::WrongOriginate, "wrong-originate"},
    {NtpMode::OtherPort, "other-port"},
};

std::optional<NtpMode> ParseMode(std::string_view name) {
    for (const ModeName& m : ModeNames)
        if (name == m.name) return m.mode;
    return std::nullopt;
}

const char* NameOf(NtpMode mode) {
    for (const ModeName& m : ModeNames)
        if (m.mode == mode) return m.name;
    return "?";
}

bool IsOutcome(const std::string& name) {
    using Outcome = Engine::RewardedVideo::Outcome;
    for (Outcome o : {Outcome::EarnedThenClosed, Outcome::ClosedWithoutReward, Outcome::FailedToShow,
                      Outcome::RewardAfterClose, Outcome::ClosedTwice, Outcome::Late, Outcome::NoEnd})
        if (Engine::RewardedVideo::OutcomeName(o) == name) return true;
    return false;
}

int Usage() {
    std::cerr
        << "usage: vellgate-test-backend [--idle-seconds N] [--settings FILE] [--settings-fault stall|drip|503]\n"
           "                             [--ntp-skew SECONDS] [--ntp-modes MODE[,MODE[,MODE]]]\n"
           "                             [--ad-outcomes OUTCOME[,OUTCOME...]] [--ad-no-fill]\n"
           "                             [--store-pending PRODUCT]...\n"
           "modes: good silent short client-mode version1 stratum0 leap3 zero-transmit wrong-originate other-port\n"
           "outcomes: EarnedThenClosed ClosedWithoutReward FailedToShow RewardAfterClose ClosedTwice Late NoEnd\n";
    return 2;
}

int TotalRequests(const NtpResponder& ntp) {
    int total = 0;
    for (int i = 0; i < NtpResponder::Count; ++i)
        total += ntp.requestCount(i);
    return total;
}

} // namespace

int main(int argc, char** argv) {
    long idleSeconds = 600;
    std::string settingsFile;
    std::string settingsFault;
    double ntpSkew = 0.0;
    NtpMode modes[NtpResponder::Count] = {NtpMode::Good, NtpMode::Good, NtpMode::Good};
    std::vector<std::string> adOutcomes;
    bool adFill = true;
    std::vector<std::string> storePending;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--idle-seconds" && hasValue) {
            idleSeconds = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--settings" && hasValue) {
            settingsFile = argv[++i];
        } else if (arg == "--store-pending" && hasValue) {
            storePending.emplace_back(argv[++i]);
        } else if (arg == "--settings-fault" && hasValue) {
            settingsFault = argv[++i];
        } else if (arg == "--ntp-skew" && hasValue) {
            char* end = nullptr;
            ntpSkew = std::strtod(argv[++i], &end);
            if (*end != '\0' || !std::isfinite(ntpSkew)) {
                std::cerr << "--ntp-skew needs a number of seconds\n";
                return 2;
            }
        } else if (arg == "--ntp-modes" && hasValue) {
            std::istringstream list(argv[++i]);
            std::string name;
            int index = 0;
            while (std::getline(list, name, ',')) {
                const auto mode = ParseMode(name);
                if (!mode || index >= NtpResponder::Count) {
                    std::cerr << "--ntp-modes takes up to " << NtpResponder::Count << " known modes, not " << argv[i]
                              << "\n";
                    return Usage();
                }
                modes[index++] = *mode;
            }
        } else if (arg == "--ad-outcomes" && hasValue) {
            std::istringstream list(argv[++i]);
            std::string name;
            while (std::getline(list, name, ',')) {
                if (!IsOutcome(name)) {
                    std::cerr << "--ad-outcomes takes known outcomes, not " << name << "\n";
                    return Usage();
                }
                adOutcomes.push_back(name);
            }
        } else if (arg == "--ad-no-fill") {
            adFill = false;
        } else {
            return Usage();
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
    NtpResponder ntp;
    std::optional<Vellgate::Tools::TestBackend::StoreResponder> store;
    Vellgate::Tools::TestBackend::AdResponder ads;
    Vellgate::Tools::TestBackend::SpreadsheetResponder spreadsheet;
    ads.SetFill(adFill);
    for (const std::string& outcome : adOutcomes)
        ads.ScriptOutcome(outcome);
    try {
        backend.Start();
        ntp.Start();
        store.emplace();
        store->Install(backend);
        ads.Install(backend);
        spreadsheet.Install(backend);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    ntp.setSkewSeconds(ntpSkew);
    for (int i = 0; i < NtpResponder::Count; ++i)
        ntp.setMode(i, modes[i]);
    if (!settingsFile.empty() || !settingsFault.empty()) backend.Script("/api/v2/settings", settings);
    std::cout << "http=" << backend.httpPort() << " https=" << backend.httpsPort()
              << " ca=" << backend.caFile().string() << "\n";
    for (int i = 0; i < NtpResponder::Count; ++i)
        std::cout << "ntp=" << NtpResponder::Host(i) << ":" << ntp.port() << " mode=" << NameOf(modes[i])
                  << " skew=" << ntpSkew << "\n";
    std::cout << "store=" << backend.httpUrl("/") << " store-key=" << store->keyFile().string() << "\n";
    std::cout << "ads=" << backend.httpUrl("/") << "\n";
    std::cout << "spreadsheet=" << backend.httpUrl(Vellgate::Tools::TestBackend::SpreadsheetResponder::Path) << "\n";
    for (const std::string& product : storePending)
        std::cout << "store-pending=" << store->AddPendingTransaction(product) << " product=" << product << "\n";
    std::mutex printing;
    store->SetConfirmHandler([&printing](const Vellgate::Tools::TestBackend::StoreTransaction& t) {
        std::lock_guard lock(printing);
        std::cout << "store-confirmed=" << t.id << " count=" << t.confirmCount + 1 << "\n" << std::flush;
    });
    spreadsheet.SetRowHandler([&printing](const Vellgate::Tools::TestBackend::SpreadsheetRow& row) {
        std::string descriptions;
        for (const auto& [name, value] : row.fields)
            if (name == "description") descriptions += (descriptions.empty() ? "" : ",") + value;
        std::lock_guard lock(printing);
        std::cout << "spreadsheet-row=" << row.fields.size() << " " << descriptions << "\n" << std::flush;
    });
    std::cout << std::flush;
    // Time requests count as activity like web requests do.
    int ntpRequests = 0;
    auto lastNtp = std::chrono::steady_clock::now();
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto now = std::chrono::steady_clock::now();
        if (const int seen = TotalRequests(ntp); seen != ntpRequests) {
            ntpRequests = seen;
            lastNtp = now;
        }
        const auto last = std::max(backend.lastActivity(), lastNtp);
        if (now - last > std::chrono::seconds(idleSeconds)) break;
    }
    ntp.Stop();
    backend.Stop();
    // What the ad network was asked, for the tests that read it afterwards.
    for (const std::string& line : ads.log())
        std::cout << "ad: " << line << "\n";
    std::cout << std::flush;
    return 0;
}
