// The age gate and the reminders in the running game: a first start asks
// the age and consent before the main screen (answered here by the
// autopilot), the next start goes straight on, and focus changes schedule
// and withdraw the reminders through the phone platform the test binds.

#include "StartupHarness.h"
#include "app/states/Autopilot.h"
#include "core/injection/Resolver.h"
#include "economy/IEnergyService.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/scene/Object.h"
#include "online/AndroidNotificationsPlatform.h"
#include "online/IAgeGate.h"
#include "online/IGameNotificationsPlatform.h"
#include "online/services/Reminders.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

UI::Core::View* CurrentScreen() { return Service::Get<UI::Core::IUISystem>()->currentScreen(); }

TEST(AgeGateStartup, AFirstStartAsksTheAgeAndConsentBeforeTheMainScreenAndTheNextGoesStraightOn) {
    StartupHarness game("age-gate");
    game.answerAgeGate = false;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    ASSERT_NE(dynamic_cast<Shop::AgeGateScreen*>(CurrentScreen()), nullptr);
    game.Step(30);
    EXPECT_NE(dynamic_cast<Shop::AgeGateScreen*>(CurrentScreen()), nullptr) << "the gate waits for its answer";

    // The autopilot answers as a player: an age, then everything accepted.
    Engine::SceneObject* pilot = game.runtime->scenes().CreateObject("Autopilot");
    auto* autopilot = pilot->AddComponent<App::States::Autopilot>();
    autopilot->menuSeconds = 1000.0;
    std::vector<std::string> actions;
    Engine::Subscription acted = autopilot->acted().Subscribe([&](const std::string& a) { actions.push_back(a); });
    std::vector<std::string> screens;
    for (int frame = 0; frame < 10; ++frame) {
        game.Step();
        if (dynamic_cast<Shop::ConsentScreen*>(CurrentScreen())) screens.push_back("consent");
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"answer age", "accept consent"}));
    EXPECT_FALSE(screens.empty());
    EXPECT_NE(dynamic_cast<UI::Menu::MainScreen*>(CurrentScreen()), nullptr);
    auto gate = Service::Get<Online::IAgeGate>();
    EXPECT_TRUE(gate->ageGateComplete());
    EXPECT_EQ(gate->userAge(), 30);
    EXPECT_TRUE(gate->targetedAdsAllowed());
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    Engine::Object::Destroy(pilot);

    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_NE(dynamic_cast<UI::Menu::MainScreen*>(CurrentScreen()), nullptr);
    EXPECT_FALSE(Service::Get<Online::IAgeGate>()->ageGateShown());
}

TEST(AgeGateStartup, FocusLostThenGainedSchedulesAndWithdrawsThroughThePhonePlatform) {
    StartupHarness game("reminders");
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    auto service = std::make_shared<Engine::LocalNotifications>(journal, script);
    game.settings.adjustBindings = [service](Core::Injection::Resolver& r) {
        r.Unbind<Online::IGameNotificationsPlatform>();
        r.ResultOf([service] {
             return std::shared_ptr<Online::IGameNotificationsPlatform>(
                 std::make_shared<Online::AndroidNotificationsPlatform>(service));
         }).Resolves<Online::IGameNotificationsPlatform>();
    };
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_EQ(service->channels().size(), 3u);
    // The loading step withdrew what an earlier run left.
    EXPECT_EQ(journal.Count("LocalNotifications.CancelAllScheduledNotifications"), 1u);

    // A run's energy is spent, so full energy is ahead.
    auto energy = Service::Get<Economy::IEnergyService>();
    ASSERT_TRUE(energy->TryConsumeEnergy());
    game.runtime->loop().PostFocus(false);
    game.Step();
    auto reminders = Service::Get<Online::Reminders>();
    EXPECT_TRUE(reminders->remindersAreScheduled());
    ASSERT_FALSE(service->scheduled().empty());
    EXPECT_EQ(service->scheduled().front().notification.group, "Energy");
    EXPECT_EQ(service->scheduled().front().channel, "reminder_channel1");

    game.runtime->loop().PostFocus(true);
    game.Step();
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_FALSE(reminders->remindersAreScheduled());
    EXPECT_EQ(journal.Count("LocalNotifications.CancelAllDisplayedNotifications"), 2u);
}

// The game opened from a reminder: one for a season that has not begun
// opens nothing and the menu shows its main screen; a room's reminder
// lands on the hideout page.
TEST(AgeGateStartup, AReminderThatOpensNothingLeavesTheMainScreenToTheMenu) {
    for (const char* kind : {"SeasonPassNewSeason", "MissionComplete"}) {
        SCOPED_TRACE(kind);
        StartupHarness game(std::string("redirect-") + kind);
        Engine::PlatformJournal journal;
        Engine::PlatformScript script;
        auto service = std::make_shared<Engine::LocalNotifications>(journal, script);
        Engine::LocalNotificationIntent intent{4, "reminder_channel1", {}};
        intent.notification.group = kind;
        service->SetLastNotificationIntent(intent);
        game.settings.adjustBindings = [service](Core::Injection::Resolver& r) {
            r.Unbind<Online::IGameNotificationsPlatform>();
            r.ResultOf([service] {
                 return std::shared_ptr<Online::IGameNotificationsPlatform>(
                     std::make_shared<Online::AndroidNotificationsPlatform>(service));
             }).Resolves<Online::IGameNotificationsPlatform>();
        };
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        EXPECT_NE(dynamic_cast<UI::Menu::MainScreen*>(CurrentScreen()), nullptr);
        // Asked once by the reminders' redirect and once by the notification
        // analytics, which report the reminder that opened the game.
        EXPECT_EQ(journal.Count("LocalNotifications.GetLastNotificationIntent"), 2u);
    }
}

} // namespace
} // namespace Vellgate::Tests
