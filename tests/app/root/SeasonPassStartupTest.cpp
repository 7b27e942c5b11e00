// The season pass as the running game has it: bound at its catalogue row
// over the loading payload's designer data, the save, the wallet and the
// settings' season records served by the local backend, on a network clock
// the test moves. A claim pays once and reaches the file with the next
// save: a process killed before that save comes back with the reward
// claimable and nothing paid; after the season's end a restart lists the
// held rewards as left from an ended season.

#include "NetworkClockStandIn.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/root/Bootstrapper.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "core/injection/Resolver.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/platform/VirtualClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/progression/SeasonPassSaveData.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "onboarding/OnboardingSaveKey.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/SeasonPassDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using LiveOps::Progression::ISeasonPassService;
using LiveOps::Progression::SeasonPassReward;
using Status = SeasonPassReward::RewardStatus;

const char* const SeasonSettings = R"({"result": {"seasonPassSeasons": [{"city": "Tokyo",
    "schedules": [{"start": "2026-05-01T00:00:00Z", "end": "2026-05-29T00:00:00Z"}]}]}})";
constexpr const char* SeasonId = "Season_Tokyo_202605010000";

class SeasonPassStartupTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        SuiteBackendTest::SetUp();
        backend->Script("/api/v2/settings", SettingsAnswer(SeasonSettings));
        game.settings.adjustBindings = [clock = clock](Core::Injection::Resolver& r) { BindNetworkClock(r, clock); };
        game.settings.deviceClock = device;
        game.settings.UseBackend(backend->httpUrl("/"));
        game.settings.offline = false;
        Start(false);
    }
    void Start(bool restart) {
        if (restart) game.Restart();
        else game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }
    static std::shared_ptr<ISeasonPassService> Pass() { return Service::Get<ISeasonPassService>(); }
    static void UnlockThePass() {
        auto payload = Service::Get<App::States::AppLoadingStatePayload>();
        Service::Get<Economy::IUnlockService>()->Unlock(*payload->seasonPassParameters->unlock());
    }
    // The running season's reward of that id, as the views get it.
    static SeasonPassReward Reward(const std::string& id) {
        const auto info = Pass()->GetCurrentSeasonInfo();
        if (!info) throw std::runtime_error("no season");
        auto [free, premium] = info->seasonTracks();
        for (auto* track : {&free, &premium})
            for (auto& reward : *track)
                if (reward.rewardId() == id) return reward;
        throw std::runtime_error("no reward " + id);
    }
    static int Coins() {
        auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*coins);
    }
    static LiveOps::Progression::SeasonPassSaveData& Record() {
        return Service::Get<Persistence::Save::ISaveGame>()->seasonPass();
    }

    std::shared_ptr<NetworkClockStandIn> clock = std::make_shared<NetworkClockStandIn>();
    std::shared_ptr<Engine::VirtualClock> device = std::make_shared<Engine::VirtualClock>(
        Engine::DateTime(2026, 5, 6, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromSeconds(100));
    StartupHarness game{"seasonpass"};
};

TEST_F(SeasonPassStartupTest, TheRunningGameRunsTheServedSeasonOfItsCity) {
    EXPECT_EQ(App::Root::Bootstrapper::GetLoadedCity(), Level::City::Tokyo);
    EXPECT_EQ(Pass()->GetCurrentSeasonId(), SeasonId);
    const auto info = Pass()->GetCurrentSeasonInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->remainingTime(), Engine::DateTime(2026, 5, 29, 0, 0, 0, Engine::DateTimeKind::Utc) - clock->time);
    // The device's own clock plays no part.
    const Engine::TimeSpan remaining = info->remainingTime();
    device->setUtcNow(device->utcNow() + Engine::TimeSpan::FromDays(1));
    EXPECT_EQ(Pass()->GetCurrentSeasonId(), SeasonId);
    EXPECT_EQ(Pass()->GetCurrentSeasonInfo()->remainingTime(), remaining);
    device->setUtcNow(Engine::DateTime(2026, 6, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(Pass()->GetCurrentSeasonId(), SeasonId);
    EXPECT_FALSE(Pass()->isUnlocked()); // no run played yet
    UnlockThePass();
    Pass()->AccumulateXp(120, 1.0f, "Test");
    EXPECT_EQ(Record().GetXpForSeason(SeasonId), 120u);
    EXPECT_EQ(Reward(std::string(SeasonId) + "_Free_1").isClaimable(), Status::Claimable);
}

// The game-over screen's strip reads the served season: the tier a run's XP
// lies in, as the season's own rewards place it.
TEST_F(SeasonPassStartupTest, TheGameOverStripShowsTheServedSeasonsTierBeforeTheRun) {
    UnlockThePass();
    Pass()->AccumulateXp(120, 1.0f, "Test");
    LiveOps::Progression::SeasonXpLayout layout;
    ASSERT_TRUE(Pass()->TryGetSeasonXpLayout(layout));
    EXPECT_EQ(layout.xpInSeason, 120u);
    const auto info = Pass()->GetCurrentSeasonInfo();
    ASSERT_TRUE(info);
    auto [free, premium] = info->seasonTracks();
    std::vector<int> tiers;
    for (auto* track : {&free, &premium})
        for (auto& reward : *track)
            tiers.push_back(reward.requiredXp());
    std::sort(tiers.begin(), tiers.end());
    tiers.erase(std::unique(tiers.begin(), tiers.end()), tiers.end());
    // 120 XP with 20 of them from the run: the strip starts at 100.
    const auto next = std::upper_bound(tiers.begin(), tiers.end(), 100);
    ASSERT_NE(next, tiers.end());
    const int previous = next == tiers.begin() ? 0 : *(next - 1);
    auto screen = Service::Get<UI::Run::GameOverScreen>();
    UI::Run::SeasonPassDisplay* strip = screen->_seasonPassDisplay;
    ASSERT_NE(strip, nullptr) << "the template carries the strip";
    strip->Showing(15, 5);
    EXPECT_EQ(strip->_xpAmount->text(), std::to_string(100 - previous) + "/" + std::to_string(*next - previous));
    EXPECT_EQ(strip->badgeTier(), static_cast<int>(next - tiers.begin()));
}

TEST_F(SeasonPassStartupTest, ASavedClaimIsPaidOnceAndAnUnsavedOneIsNeitherPaidNorLost) {
    UnlockThePass();
    Pass()->AccumulateXp(120, 1.0f, "Test");
    const std::string saved = std::string(SeasonId) + "_Free_1";
    const std::string unsaved = std::string(SeasonId) + "_Free_0";
    const int before = Coins();
    SeasonPassReward first = Reward(saved);
    ASSERT_TRUE(Pass()->TryClaimReward(first));
    EXPECT_EQ(Coins(), before + 200);
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    SeasonPassReward second = Reward(unsaved);
    ASSERT_TRUE(Pass()->TryClaimReward(second));
    EXPECT_EQ(Coins(), before + 300);

    Start(true); // killed before the next save
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_EQ(Reward(saved).isClaimable(), Status::Claimed);
    SeasonPassReward again = Reward(saved);
    again.setIsClaimable(Status::Claimable);
    EXPECT_FALSE(Pass()->TryClaimReward(again));
    SeasonPassReward back = Reward(unsaved);
    EXPECT_EQ(back.isClaimable(), Status::Claimable);
    ASSERT_TRUE(Pass()->TryClaimReward(back));
    EXPECT_EQ(Coins(), before + 300);
}

TEST_F(SeasonPassStartupTest, AfterTheSeasonEndsARestartListsTheHeldRewardsAsExpired) {
    UnlockThePass();
    Pass()->AccumulateXp(120, 1.0f, "Test");
    ASSERT_TRUE(Pass()->GetCurrentSeasonInfo());
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    clock->time = Engine::DateTime(2026, 5, 29, 0, 0, 0, Engine::DateTimeKind::Utc);
    EXPECT_EQ(Pass()->GetCurrentSeasonId(), std::nullopt); // the end is exclusive

    Start(true);
    EXPECT_FALSE(Pass()->hasCurrentSeason());
    EXPECT_TRUE(Pass()->HasClaimableRewardsFromExpiredSeasons());
    std::vector<SeasonPassReward> expired;
    Pass()->GetClaimableRewardsFromExpiredSeasons(expired);
    std::vector<std::string> ids;
    for (const auto& reward : expired)
        ids.push_back(reward.rewardId());
    // The main page's season pass button reads the season when the menu first
    // shows, which opens it with tier 0 held; tier 1 follows with the XP.
    EXPECT_EQ(ids, (std::vector<std::string>{std::string(SeasonId) + "_Free_0", std::string(SeasonId) + "_Free_1"}));
    const int before = Coins();
    for (auto& reward : expired)
        EXPECT_TRUE(Pass()->TryClaimReward(reward));
    EXPECT_EQ(Coins(), before + 300);
}

// A run's end books its XP (the distance over the designer data's
// fraction, times the multiplier the run took at its start) into the
// running season, once the pass is unlocked and its onboarding done.
TEST_F(SeasonPassStartupTest, ARunsEndAddsItsDistanceXpToTheSeason) {
    UnlockThePass();
    auto payload = Service::Get<App::States::AppLoadingStatePayload>();
    payload->seasonPassParameters->_seasonOnboardingSaveKey->setCompleted(true);
    ASSERT_TRUE(Pass()->isActiveUnlockedAndOnboarded());
    auto controller = Service::Get<Run::IGameController>();
    const auto inNormalState = [this] {
        auto* machine = game.machine();
        auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
        return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
    };
    int booked = 0;
    auto subscription = Pass()->onXpAccumulated().Subscribe([&booked] { ++booked; });
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
    for (int frame = 0; frame < 600 && !inNormalState(); ++frame)
        game.Step();
    ASSERT_TRUE(inNormalState());
    for (int frame = 0; frame < 1200 && controller->runData()->totalDistance().value() <= 20; ++frame)
        game.Step();
    const int distance = controller->runData()->totalDistance().value();
    const int gained = controller->runData()->xpGained() + controller->runData()->xpGainedFromMultiplier();
    const float multiplier = controller->runData()->xpMultiplier();
    ASSERT_GT(distance, 20);
    ASSERT_GT(gained, 0);
    controller->EndRun();
    for (int frame = 0; frame < 1200 && !game.inMenu(); ++frame)
        game.Step();
    ASSERT_TRUE(game.inMenu());
    ASSERT_TRUE(Pass()->isUnlocked());
    ASSERT_TRUE(Pass()->onboardingCompleted());
    EXPECT_EQ(booked, 1);
    const std::uint64_t xp = Record().GetXpForSeason(SeasonId);
    EXPECT_GE(xp, static_cast<std::uint64_t>(gained)); // the last frames ran on
    EXPECT_NEAR(static_cast<double>(xp), distance / 10.0 * multiplier, 2.0);
}

} // namespace
} // namespace Vellgate::Tests
