// The analytics providers in the running game, read from the journal of
// their SDK stand-ins: a first launch sets the event analytics SDK up
// before its first event, reports the age gate and the screens, and starts
// attribution (with the events held until then) after the gate; the next
// launch keeps the user id. The first launch's stream, with one scripted
// run after the gate (the tutorial run, its runner let die, a revive
// declined should one be offered), is compared with a golden file entry by
// entry (VG_WRITE_GOLDEN=1 writes it anew).

#include "AnalyticsJournal.h"
#include "StartupHarness.h"
#include "app/build/AnalyticsSdkInitializer.h"
#include "app/build/BuildInformation.h"
#include "app/root/AnalyticsPlatform.h"
#include "app/states/Autopilot.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/Object.h"
#include "shop/AdNetworkAdSystem.h"
#include "ui/core/IUISystem.h"
#include "ui/menu/MainScreen.h"
#include "ui/run/RevivalPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

constexpr const char* AdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
const std::filesystem::path GoldenPath = TestSupport::SourcePath("tests/app/root/data/analytics-first-launch.jsonl");

// The index of the first call matching, or -1.
long IndexOf(const std::vector<Engine::PlatformCall>& calls, const std::string& name,
             const std::string& firstArgument = {}) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].name == name &&
            (firstArgument.empty() || (!calls[i].arguments.empty() && calls[i].arguments[0] == firstArgument)))
            return static_cast<long>(i);
    return -1;
}

long IndexOfPrefix(const std::vector<Engine::PlatformCall>& calls, const std::string& name, const std::string& prefix) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].name == name && !calls[i].arguments.empty() && calls[i].arguments[0].rfind(prefix, 0) == 0)
            return static_cast<long>(i);
    return -1;
}

class AnalyticsJournalStartup : public ::testing::Test {
protected:
    void Launch(StartupHarness& game) {
        game.settings.analyticsJournal = journal;
        game.settings.analyticsScript = script;
        // The app platform SDK's start-up runs when the test says, at the
        // same frame on every machine (the game's own runs on a worker).
        sdk = std::make_shared<Engine::AppPlatformSdk>(*journal, *script, executor, clock);
        App::Build::AnalyticsSdkInitializer::SetSdk(sdk);
        game.Start();
        for (int frame = 0; frame < 10 && executor.pendingCount() == 0; ++frame)
            game.Step();
        ASSERT_GT(executor.pendingCount(), 0u);
        executor.RunPending();
        ASSERT_TRUE(App::Build::AnalyticsSdkInitializer::initDone());
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }
    // The autopilot answers the gate as a player of 30 who accepts all.
    void PassTheGate(StartupHarness& game) {
        Engine::SceneObject* pilot = game.runtime->scenes().CreateObject("Autopilot");
        auto* autopilot = pilot->AddComponent<App::States::Autopilot>();
        autopilot->menuSeconds = 1000.0;
        for (int frame = 0; frame < 30; ++frame)
            game.Step();
        ASSERT_NE(dynamic_cast<UI::Menu::MainScreen*>(Service::Get<UI::Core::IUISystem>()->currentScreen()), nullptr);
        Engine::Object::Destroy(pilot);
        game.Step();
    }
    // The autopilot plays one run: the first, the tutorial, whose runner
    // it lets die after two seconds; a revive offered is declined. Back in
    // the menu it is taken away before it taps anything.
    void PlayOneRun(StartupHarness& game) {
        Engine::SceneObject* pilot = game.runtime->scenes().CreateObject("Autopilot");
        auto* autopilot = pilot->AddComponent<App::States::Autopilot>();
        autopilot->runSeconds = 2.0;
        autopilot->reviveScript = {UI::Run::RevivalPopup::Result{}};
        std::vector<std::string> ended;
        Engine::Subscription reported = autopilot->runEnded().Subscribe([&](const std::string& line) {
            ended.push_back(line);
            autopilot->menuSeconds = 1000.0;
        });
        for (int frame = 0; frame < 1200 && ended.empty(); ++frame)
            game.Step();
        ASSERT_EQ(ended.size(), 1u) << "the run ended";
        EXPECT_NE(ended[0].find("end=cap"), std::string::npos) << ended[0];
        for (int frame = 0; frame < 120 && !game.inMenu(); ++frame)
            game.Step();
        game.Step(30);
        ASSERT_TRUE(game.inMenu());
        Engine::Object::Destroy(pilot);
        game.Step();
    }

    std::shared_ptr<Engine::PlatformJournal> journal = std::make_shared<Engine::PlatformJournal>();
    std::shared_ptr<Engine::PlatformScript> script = std::make_shared<Engine::PlatformScript>();
    Engine::ManualExecutor executor;
    Engine::VirtualClock clock;
    std::shared_ptr<Engine::AppPlatformSdk> sdk;
};

TEST_F(AnalyticsJournalStartup, AFirstLaunchSetsUpTheEventSdkFirstAndAttributionAfterTheGateAndTheNextKeepsTheId) {
    // The run's track draws on the shared random numbers, which earlier
    // tests of this process have used.
    Engine::Random::ResetShared(1);
    StartupHarness game("analytics-journal");
    game.answerAgeGate = false;
    script->Enqueue(App::Root::AnalyticsPlatform::AdvertisingIdCall, AdvertisingId);
    Launch(game);
    PassTheGate(game);
    PlayOneRun(game);

    const std::vector<Engine::PlatformCall> calls = journal->calls();
    const long configure = IndexOf(calls, "EventSdk.configure");
    const long build = IndexOf(calls, "EventSdk.build");
    const long userId = IndexOf(calls, "EventSdk.setUserId");
    const long buildType = IndexOf(calls, "EventSdk.setUserProperty", "build_type");
    const long firstEvent = IndexOf(calls, "EventSdk.logEvent");
    const long ageEvent = IndexOf(calls, "EventSdk.logEvent", "AgeGate");
    const long consentEvent = IndexOf(calls, "EventSdk.logEvent", "ConsentGiven");
    const long screenEvent = IndexOfPrefix(calls, "EventSdk.logEvent", "UIScreen");
    const long attributionStart = IndexOf(calls, "Attribution.init");
    ASSERT_GE(configure, 0) << journal->Describe();
    EXPECT_EQ(calls[configure].arguments, (std::vector<std::string>{"false", "false"}));
    EXPECT_EQ(calls[build].arguments, (std::vector<std::string>{"<key:20>"}));
    EXPECT_TRUE(configure < build && build < userId && userId < buildType && buildType < firstEvent)
        << journal->Describe();
    const std::string id = calls[userId].arguments[0];
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{64}"))) << id;
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->user().analyticsUserId(), id);
    EXPECT_GE(ageEvent, 0);
    EXPECT_GE(screenEvent, 0);
    EXPECT_EQ(calls[screenEvent].arguments.back(), "true") << "a screen's event is timed";
    ASSERT_GE(attributionStart, 0) << journal->Describe();
    EXPECT_LT(ageEvent, attributionStart);
    EXPECT_EQ(calls[IndexOf(calls, "Attribution.setCustomUserId")].arguments[0], id);
    // Held until attribution started, then replayed in order: the age and
    // the screens before it, then the consent the gate reports at its end.
    const long replayedAge = IndexOf(calls, "Attribution.trackEvent", "AgeGate");
    const long replayedScreen = IndexOfPrefix(calls, "Attribution.trackEvent", "UIScreen");
    EXPECT_GT(replayedAge, attributionStart);
    EXPECT_GT(replayedScreen, attributionStart);
    EXPECT_GT(consentEvent, attributionStart);
    EXPECT_GE(IndexOf(calls, "GameAnalytics.initialize"), 0) << "an adult's launch";
    // The ad network started once with the adult's consent: no child tags,
    // the rating ceiling of a 30-year-old, the developers' test devices in
    // a development build only.
    const auto& sdk = Service::Get<Shop::AdNetworkAdSystem>()->sdk();
    const std::string testDevices =
        App::Build::BuildInformation::isDevelopmentBuildType() ? "vellgate-dev-device-1,vellgate-dev-device-2" : "";
    EXPECT_EQ(sdk.journal().CallsTo("RewardedVideo.SetRequestConfiguration"),
              (std::vector<std::vector<std::string>>{{"false", "false", "MA", testDevices}}));
    EXPECT_EQ(sdk.journal().CallsTo("RewardedVideo.Start"), (std::vector<std::vector<std::string>>{{}}));

    // The golden stream: the build type and the machine's own figures in the
    // loading report stand as placeholders, whatever the build information
    // and the machine say.
    std::string stream;
    const std::string buildTypeText = "\"" + App::Build::BuildInformation::buildType() + "\"";
    for (const Engine::PlatformCall& call : calls) {
        std::string line = call.JsonLine();
        for (const std::string key : {"\"build_type\",", "\"BuildType\","})
            if (const std::size_t at = line.find(key + buildTypeText); at != std::string::npos)
                line.replace(at + key.size(), buildTypeText.size(), "\"{buildType}\"");
        for (const std::string key : {"OperatingSystem", "MemorySize"}) {
            const std::string opening = "[\"" + key + "\",\"";
            if (const std::size_t at = line.find(opening); at != std::string::npos) {
                const std::size_t from = at + opening.size();
                line.replace(from, line.find('"', from) - from, "{" + key + "}");
            }
        }
        stream += line + "\n";
    }
    if (std::getenv("VG_WRITE_GOLDEN")) std::ofstream(GoldenPath, std::ios::binary) << stream;
    std::ifstream in(GoldenPath, std::ios::binary);
    ASSERT_TRUE(in.good()) << GoldenPath;
    std::vector<std::string> expected, actual;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    std::istringstream lines(stream);
    for (std::string line; std::getline(lines, line);)
        actual.push_back(line);
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i)
        EXPECT_EQ(i < actual.size() ? actual[i] : "(none)", i < expected.size() ? expected[i] : "(none)")
            << "entry " << i + 1;

    // The next launch reads the saved id: no lookup, the same id.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    script->Enqueue(App::Root::AnalyticsPlatform::AdvertisingIdCall, "11111111-2222-3333-4444-555555555555");
    journal->Clear();
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_EQ(script->pendingCount(App::Root::AnalyticsPlatform::AdvertisingIdCall), 1u) << "nothing was looked up";
    EXPECT_EQ(journal->CallsTo("EventSdk.setUserId"), (std::vector<std::vector<std::string>>{{id}}));
}

// The wallet's coins against the analytics: the coins reported earned (less
// those reported spent) during a run are the wallet's growth over it, and
// the launch reports its balances once, as "AppStarted".
TEST_F(AnalyticsJournalStartup, TheCoinsReportedOverARunAreTheWalletsGrowthAndALaunchSnapshotsItsBalancesOnce) {
    Engine::Random::ResetShared(1);
    StartupHarness game("analytics-coins");
    game.answerAgeGate = false;
    script->Enqueue(App::Root::AnalyticsPlatform::AdvertisingIdCall, AdvertisingId);
    Launch(game);
    PassTheGate(game);
    auto coins = [] {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *Service::Get<Economy::CurrencyData>()->coinParameters());
    };
    const int before = coins();
    const std::size_t eventsBefore = TestSupport::EventSdkEventsOf(*journal).size();
    PlayOneRun(game);

    const std::vector<TestSupport::LoggedEvent> events = TestSupport::EventSdkEventsOf(*journal);
    int snapshots = 0, reported = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const TestSupport::LoggedEvent& event = events[i];
        auto value = [&event](const std::string& key) {
            for (const auto& [name, text] : event.parameters)
                if (name == key) return text;
            return std::string();
        };
        if (event.eventId == "PlayerCurrencyState" && value("Trigger") == "AppStarted") ++snapshots;
        if (i < eventsBefore || (event.eventId != "SoftCurrencyEarned" && event.eventId != "SoftCurrencySpent"))
            continue;
        std::istringstream kinds(value("Currency")),
            amounts(value(event.eventId == "SoftCurrencyEarned" ? "Amount" : "Cost"));
        for (std::string kind, amount; std::getline(kinds, kind, ';') && std::getline(amounts, amount, ';');)
            if (kind == "Coins") reported += (event.eventId == "SoftCurrencyEarned" ? 1 : -1) * std::stoi(amount);
    }
    EXPECT_EQ(snapshots, 1);
    EXPECT_GT(reported, 0) << "the run paid coins";
    EXPECT_EQ(reported, coins() - before);
}

} // namespace
} // namespace Vellgate::Tests
