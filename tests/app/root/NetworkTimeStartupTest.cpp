// The trusted clock through the real composition root, against the test
// backend's settings and SNTP responders: a device clock a day ahead or a
// day behind is corrected during start-up and the city is chosen on the
// corrected time, also when the servers come with the first download;
// after that the device clock moving changes nothing, also across a
// resume's re-synchronisation; a silent responder reaches the menu
// within the bounded wait on the device clock; a restart on the same boot
// is trusted at once and does not wait.

#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/root/Bootstrapper.h"
#include "core/app/IDeviceUtility.h"
#include "economy/IEnergyService.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/MachineClock.h"
#include "engine/platform/VirtualClock.h"
#include "level/generation/City.h"
#include "online/IDateTimeProvider.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "online/http/Headers.h"
#include "persistence/save/ISaveGame.h"
#include "test-backend/NtpResponder.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

using namespace Vellgate;
using App::Root::Bootstrapper;
using App::Root::Service;
using Tests::StartupHarness;
using Tests::SuiteBackendTest;
using Tools::TestBackend::NtpMode;
using Tools::TestBackend::NtpResponder;

namespace {

const Engine::TimeSpan Day = Engine::TimeSpan::FromDays(1);

std::string Iso(Engine::DateTime time) { return time.ToString("yyyy-MM-ddTHH:mm:ssZ"); }

class NetworkTimeStartupTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        SuiteBackendTest::SetUp();
        responder.Start();
        // London now, Tokyo from twelve hours ahead: a clock a day off
        // would choose Tokyo, or neither.
        const Engine::DateTime now = Engine::MachineClock().utcNow();
        const Tools::TestBackend::ScriptedAnswer answer = SettingsAnswer(
            R"({"result": {"seasonPassSeasons": [)"
            R"({"city": "London", "schedules": [{"start": ")" +
            Iso(now - Engine::TimeSpan::FromHours(12)) + R"(", "end": ")" + Iso(now + Engine::TimeSpan::FromHours(12)) +
            R"("}]},)"
            R"({"city": "Tokyo", "schedules": [{"start": ")" +
            Iso(now + Engine::TimeSpan::FromHours(12)) + R"(", "end": ")" + Iso(now + Engine::TimeSpan::FromDays(3)) +
            R"("}]}],)"
            R"("timeSettings": {"ntpServers": ["127.0.0.1"]}}})");
        backend->Script("/api/v2/settings", answer);
        settingsAnswer = answer;
    }
    void TearDown() override { responder.Stop(); }

    // A start whose device clock is off by skew, asking the responders
    // (the fixture's unless another port is given) at builtIn before the
    // download names 127.0.0.1.
    void Start(StartupHarness& game, Engine::TimeSpan skew, const char* builtIn = "127.0.0.1", std::uint16_t port = 0) {
        device = std::make_shared<Engine::VirtualClock>(Engine::MachineClock().utcNow() + skew,
                                                        Engine::TimeSpan::FromHours(2));
        game.UseTestNetwork(backend->httpUrl("/"), port != 0 ? port : responder.port(), device);
        game.settings.defaultNtpServer = builtIn;
        game.Start();
    }
    // Frames until the menu, leaving the worker time to answer between them.
    static int UntilMenu(StartupHarness& game, int limit) { return game.StepUntilMenu(limit, true); }
    static double SecondsOff(Engine::DateTime time) {
        return std::fabs((time - Engine::MachineClock().utcNow()).totalSeconds());
    }

    Tools::TestBackend::ScriptedAnswer settingsAnswer;
    NtpResponder responder;
    std::shared_ptr<Engine::VirtualClock> device;
};

TEST_F(NetworkTimeStartupTest, ADeviceClockADayOffIsCorrectedBeforeTheCityIsChosen) {
    for (const Engine::TimeSpan skew : {Day, -Day}) {
        SCOPED_TRACE(skew.totalDays());
        StartupHarness game("network-time");
        Start(game, skew);
        ASSERT_GT(UntilMenu(game, 600), 0);
        auto clock = Service::Get<Online::ISynchronizedDateTimeProvider>();
        EXPECT_TRUE(clock->isSynchronized());
        EXPECT_LT(SecondsOff(clock->utcNow()), 10.0);
        EXPECT_EQ(clock->now(), clock->utcNow().ToLocalTime());
        EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::London);

        // The device clock moved by a day, then a resume re-synchronises:
        // the trusted time stays where it was.
        const Engine::DateTime before = clock->utcNow();
        device->setUtcNow(device->utcNow() + skew);
        EXPECT_EQ(clock->utcNow(), before);
        game.runtime->loop().PostPause(true);
        game.Step();
        game.runtime->loop().PostPause(false);
        for (int i = 0; i < 30; ++i) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(clock->isSynchronized());
        EXPECT_LT(SecondsOff(clock->utcNow()), 10.0);
    }
}

// A first start whose built-in time server does not answer learns the
// servers from the download and is corrected before the city is chosen:
// the list lands while the first exchange still waits (that exchange asks
// it next), or after the first exchange was refused (a new one starts and
// start-up waits for it).
TEST_F(NetworkTimeStartupTest, AFirstStartSynchronisesWithTheServersItDownloads) {
    struct Case {
        const char* name;
        int builtIn;
        NtpMode mode;
        std::chrono::milliseconds downloadDelay;
    };
    const Case cases[] = {
        {"the built-in server is silent", 1, NtpMode::Silent, std::chrono::milliseconds(0)},
        {"the built-in server's reply is refused first", 2, NtpMode::Short, std::chrono::milliseconds(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NtpResponder fresh;
        fresh.Start();
        fresh.setMode(c.builtIn, c.mode);
        Tools::TestBackend::ScriptedAnswer answer = settingsAnswer;
        answer.delay = c.downloadDelay;
        backend->Script("/api/v2/settings", answer);
        StartupHarness game("network-time-downloaded");
        Start(game, Day, NtpResponder::Host(c.builtIn), fresh.port());
        ASSERT_GT(UntilMenu(game, 1200), 0);
        auto clock = Service::Get<Online::ISynchronizedDateTimeProvider>();
        EXPECT_TRUE(clock->isSynchronized());
        EXPECT_LT(SecondsOff(clock->utcNow()), 10.0);
        EXPECT_EQ(Bootstrapper::GetLoadedCity(), Level::City::London);
        EXPECT_EQ(fresh.requestCount(c.builtIn), 1);
        EXPECT_EQ(fresh.requestCount(0), 1);
    }
}

TEST_F(NetworkTimeStartupTest, ASilentResponderLeavesTheDeviceClockAfterTheBoundedWait) {
    responder.setMode(0, NtpMode::Silent);
    StartupHarness game("network-time-silent");
    Start(game, Day);
    const int frames = UntilMenu(game, 600);
    ASSERT_GT(frames, 0);
    auto clock = Service::Get<Online::ISynchronizedDateTimeProvider>();
    EXPECT_FALSE(clock->isSynchronized());
    EXPECT_LT(std::fabs((clock->utcNow() - device->utcNow()).totalSeconds()), 60.0);
}

TEST_F(NetworkTimeStartupTest, ARestartOnTheSameBootIsTrustedAtOnce) {
    StartupHarness game("network-time-restart");
    // The game's clock runs on frames, so it falls behind the machine's by
    // however much longer than their nominal time the frames took (many
    // seconds under a sanitizer): that much is allowed on top of the 10 s.
    const Engine::DateTime began = Engine::MachineClock().utcNow();
    Start(game, Day);
    ASSERT_GT(UntilMenu(game, 600), 0);
    ASSERT_TRUE(Service::Get<Online::ISynchronizedDateTimeProvider>()->isSynchronized());
    if (Service::Get<Core::App::IDeviceUtility>()->GetBootId().empty()) GTEST_SKIP() << "this system has no boot id";

    // Offline this time, the responder silent: the stored anchor of this
    // boot answers at once, so start-up does not wait for network time.
    responder.setMode(0, NtpMode::Silent);
    game.Restart();
    const int frames = UntilMenu(game, 600);
    ASSERT_GT(frames, 0);
    EXPECT_LT(frames, 120) << "start-up waited for network time";
    auto clock = Service::Get<Online::ISynchronizedDateTimeProvider>();
    EXPECT_TRUE(clock->isSynchronized());
    EXPECT_LT(SecondsOff(clock->utcNow()), 10.0 + (Engine::MachineClock().utcNow() - began).totalSeconds());
}

// Offline nothing is asked, so no failure is reported: not on a fresh
// start, nor on a restart that the stored anchor of this boot trusts.
TEST_F(NetworkTimeStartupTest, AnOfflineStartReportsNoSynchronisationItNeverAttempted) {
    // The start's workers log on their own threads while the test reads.
    std::mutex linesMutex;
    std::vector<std::string> lines;
    Engine::Subscription console;
    auto listen = [&] {
        {
            std::lock_guard lock(linesMutex);
            lines.clear();
        }
        console = Engine::Console::messageReceivedThreaded().Subscribe(
            [&](const std::string& message, const std::string&, Engine::LogType) {
                std::lock_guard lock(linesMutex);
                lines.push_back(message);
            });
    };
    auto failures = [&] {
        std::lock_guard lock(linesMutex);
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Failed to synchronize time.") != std::string::npos;
        });
    };
    {
        StartupHarness fresh("network-time-offline");
        fresh.Start();
        listen();
        ASSERT_GT(UntilMenu(fresh, 600), 0);
        EXPECT_FALSE(Service::Get<Online::ISynchronizedDateTimeProvider>()->isSynchronized());
        EXPECT_EQ(failures(), 0);
        console.Unsubscribe();
    }

    StartupHarness game("network-time-offline-anchor");
    Start(game, Day);
    ASSERT_GT(UntilMenu(game, 600), 0);
    ASSERT_TRUE(Service::Get<Online::ISynchronizedDateTimeProvider>()->isSynchronized());
    if (Service::Get<Core::App::IDeviceUtility>()->GetBootId().empty()) GTEST_SKIP() << "this system has no boot id";
    game.settings.offline = true;
    game.Restart();
    listen();
    ASSERT_GT(UntilMenu(game, 600), 0);
    EXPECT_TRUE(Service::Get<Online::ISynchronizedDateTimeProvider>()->isSynchronized());
    EXPECT_EQ(failures(), 0);
}

// Energy runs on the trusted clock: a device clock moved a day ahead
// regenerates nothing while the game runs, nor in the catch-up of the next
// start (which synchronises again before the energy is read).
TEST_F(NetworkTimeStartupTest, ADeviceClockMovedADayAheadPaysNoEnergy) {
    StartupHarness game("energy-device-clock");
    Start(game, Engine::TimeSpan());
    ASSERT_GT(UntilMenu(game, 600), 0);
    auto energy = Service::Get<Economy::IEnergyService>();
    while (energy->energyAmount() > 2)
        ASSERT_TRUE(energy->TryConsumeEnergy());
    ASSERT_EQ(energy->energyAmount(), 2);

    device->setUtcNow(device->utcNow() + Day);
    for (int i = 0; i < 30; ++i) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(energy->energyAmount(), 2);

    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    game.Restart();
    ASSERT_GT(UntilMenu(game, 600), 0);
    EXPECT_EQ(Service::Get<Economy::IEnergyService>()->energyAmount(), 2);
}

} // namespace
