// The daily surprise as the running game has it: bound at its catalogue
// row over the payload's series (coins, a crew character with its keys
// fallback, keys), the save and the network clock the test moves. It
// unlocks on the read that finds the primary tutorial done and three runs
// played; then one reward a UTC day, each paid once and recorded, the
// record reaching the file with the next save together with the payout.

#include "NetworkClockStartupTest.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/IFeatureUnlockAnalytics.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "engine/assets/Resources.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "liveops/services/progression/DailySurpriseService.h"
#include "persistence/save/ChangeableDailySurpriseData.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/StatsCollection.h"
#include "run/IGameController.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::DateTimeKind;
using LiveOps::Progression::DailySurpriseReward;
using LiveOps::Progression::IDailySurpriseService;

// Drives the surprise service in a started game without touching its views. Tests meet the unlock
// conditions through the save, move the network clock from day to day, and compare the service's
// answers with the wallet and the saved record. Start(true) brings up a new game over what was
// last saved, which is how the tests tell a saved claim from an unsaved one.
class DailySurpriseStartupTest : public NetworkClockStartupTest {
protected:
    // One minute before a UTC midnight, so a claim at the start falls at the very end of its day
    // and the next is due at 00:00 on 7 May.
    DailySurpriseStartupTest()
        : NetworkClockStartupTest("dailysurprise", DateTime(2026, 5, 6, 23, 59, 0, DateTimeKind::Utc)) {}
    // Looked up on every call and not cached, so after a restart the helpers reach the new game's
    // objects and not those of the game it replaced.
    static std::shared_ptr<IDailySurpriseService> Surprise() { return Service::Get<IDailySurpriseService>(); }
    static std::shared_ptr<Persistence::Save::ISaveGame> Save() { return Service::Get<Persistence::Save::ISaveGame>(); }
    // Returns void because the ASSERT macros need it; a missing tutorial ends the helper before
    // the pointer is used.
    static void FinishTutorial() {
        auto tutorials = Service::Get<Level::Generation::TutorialProvider>();
        ASSERT_TRUE(tutorials && tutorials->primaryTutorialData());
        Save()->onboarding().MarkTutorialCompleted(tutorials->primaryTutorialData()->tutorialKey());
    }
    // Hands over a whole new map in which CharAria is the only character, so the number of runs
    // played is exactly the one given.
    static void SetRuns(int runs) {
        Engine::OrderedMap<std::string, Persistence::Save::StatsCollection> stats;
        stats["CharAria"].runs = runs;
        Save()->stats().setCharacterStats(std::move(stats));
    }
    // The order matters: the read at the end is what unlocks the surprise, so both conditions have
    // to be in the save before it.
    static void Unlock() {
        FinishTutorial();
        SetRuns(3);
        ASSERT_TRUE(Surprise()->isUnlocked());
    }
    // Gives the wallet's amount of the currency this reward pays, or -1 when the reward is not a
    // currency, such as a character. Tests read it before and after a claim and expect the
    // difference to be reward.amount().
    static int Balance(const DailySurpriseReward& reward) {
        auto* kind = dynamic_cast<Economy::CurrencyLootParameters*>(reward.reward.parameters());
        return kind ? Service::Get<Economy::Wallet>()->GetCurrencyAmount(*kind->currencyType()) : -1;
    }
    // Counts FeatureUnlocked events whose FeatureID is the given id. The loop goes through the
    // parameters of each event, so the event's name is tested together with the key and value.
    static int Unlocks(std::string_view id) {
        auto analytics = std::dynamic_pointer_cast<Analytics::FeatureUnlockAnalytics>(
            Service::Get<Analytics::IFeatureUnlockAnalytics>());
        int found = 0;
        for (const auto& event : analytics->recorded())
            for (const auto& [key, value] : event.parameters)
                if (event.name == "FeatureUnlocked" && key == "FeatureID" && value == id) ++found;
        return found;
    }
};

TEST_F(DailySurpriseStartupTest, ItUnlocksOnTheReadThatFindsTheTutorialDoneAndEnoughRuns) {
    struct Row {
        const char* name;
        bool tutorial;
        int runs;
        bool unlocked;
    };
    // Two runs against three brackets the threshold. The unlocked row comes last because the reads
    // after the loop use the game that row leaves behind.
    const Row rows[] = {
        {"no tutorial, enough runs", false, 3, false},
        {"tutorial, one run short", true, 2, false},
        {"tutorial, exactly the runs needed", true, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new game for each row, so an unlock or a recorded event from one row cannot count in
        // the next.
        Start(true);
        if (row.tutorial) FinishTutorial();
        SetRuns(row.runs);
        // The first read after the conditions are set, and so the one that unlocks; the analytics
        // event is counted after it.
        EXPECT_EQ(Surprise()->isActive(), row.unlocked);
        EXPECT_EQ(Surprise()->newSurprise(), row.unlocked) << "the first reward is due at once";
        EXPECT_EQ(Unlocks("dailysurprise"), row.unlocked ? 1 : 0);
    }
    // Further reads unlock nothing again.
    EXPECT_TRUE(Surprise()->isUnlocked());
    EXPECT_TRUE(Surprise()->isActive());
    EXPECT_EQ(Unlocks("dailysurprise"), 1);
}

TEST_F(DailySurpriseStartupTest, AClaimPaysOnceAndTheNextIsDueAtTheNextUtcMidnight) {
    Unlock();
    auto surprise = Surprise();
    ASSERT_EQ(surprise->GetNextRewardIndex(), 0);
    const DailySurpriseReward* first = surprise->GetNextReward();
    ASSERT_NE(first, nullptr);
    const int before = Balance(*first);

    const DailySurpriseReward* claimed = surprise->TryClaim();
    // Compared by pointer: the claim returns the same entry that was announced as next.
    ASSERT_EQ(claimed, first);
    EXPECT_EQ(Balance(*first), before + first->reward.amount());
    EXPECT_TRUE(surprise->IsSurpriseClaimed(first->id));
    EXPECT_TRUE(Save()->dailySurprise().completedRewards().at(first->id));
    // Claimed at 23:59 UTC: the next one is due a minute later.
    EXPECT_EQ(surprise->endTime(), DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(surprise->TryClaim(), nullptr) << "a second claim the same UTC day";
    EXPECT_EQ(Balance(*first), before + first->reward.amount());
    EXPECT_FALSE(surprise->newSurprise());
    // The two flags differ here: isActive says that rewards are still left in the series,
    // newSurprise that one is due now.
    EXPECT_TRUE(surprise->isActive());

    clock->time = DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_TRUE(surprise->newSurprise()) << "due exactly at the end time";
    const DailySurpriseReward* character = surprise->TryClaim();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->id, "day2Nilo");
    EXPECT_EQ(surprise->GetNextRewardIndex(), 2) << "the claimed character's day does not turn into its fallback";
    // Claimed at 00:00 UTC: the next one waits the whole day.
    EXPECT_EQ(surprise->endTime(), DateTime(2026, 5, 8, 0, 0, 0, DateTimeKind::Utc));
    clock->time = DateTime(2026, 5, 8, 0, 0, 0, DateTimeKind::Utc);
    // Read before the last claim, since the check is that this claim leaves the end time alone
    // where the earlier ones moved it to the next midnight.
    const DateTime lastEnd = surprise->endTime();
    ASSERT_NE(surprise->TryClaim(), nullptr);
    EXPECT_EQ(surprise->endTime(), lastEnd) << "after the last reward the end time stays";
    EXPECT_FALSE(surprise->isActive());
    EXPECT_FALSE(surprise->newSurprise());
    EXPECT_EQ(surprise->GetNextReward(), nullptr);
    // With the series used up there is no next reward: the pointer is null and the index -1, and a
    // day later a claim still gives nothing.
    EXPECT_EQ(surprise->GetNextRewardIndex(), -1);
    clock->time = DateTime(2026, 5, 9, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(surprise->TryClaim(), nullptr);
}

TEST_F(DailySurpriseStartupTest, ADayWhoseCharacterJoinedTheCrewShowsItsFallback) {
    auto surprise = std::dynamic_pointer_cast<LiveOps::Progression::DailySurpriseService>(Surprise());
    ASSERT_NE(surprise, nullptr);
    // Held by reference, so the check after the unlock sees the rebuilt series and not the entries
    // as they were at this point.
    const auto& series = surprise->dailySurpriseRewards();
    ASSERT_EQ(series.size(), 3u);
    auto* nilo = Engine::Resources::Load<Economy::LootParameters>("Economy/Loot/UnlockCharNilo").get();
    auto* hammers = Engine::Resources::Load<Economy::LootParameters>("Economy/Loot/HammersReward").get();
    ASSERT_NE(nilo, nullptr);
    EXPECT_EQ(series[1]->id, "day2Nilo");
    // Days count from one, so the parameter at index 1 gives day 2. A parameter that is not in the
    // series, or null, gives -1.
    EXPECT_EQ(surprise->GetDayFromParameter(nilo), 2);
    EXPECT_EQ(surprise->GetDayFromParameter(hammers), -1);
    EXPECT_EQ(surprise->GetDayFromParameter(nullptr), -1);

    Service::Get<Crew::ICharacterDataService>()->Get("CharNilo").Unlock();
    EXPECT_EQ(series[1]->id, "day2Keys") << "rebuilt when the crew reports the unlock";
    EXPECT_EQ(surprise->GetDayFromParameter(nilo), -1);
}

TEST_F(DailySurpriseStartupTest, AClaimReachesTheFileOnlyWithItsPayout) {
    Unlock();
    const DailySurpriseReward* first = Surprise()->GetNextReward();
    ASSERT_NE(first, nullptr);
    // Copied, because the reward belongs to the running game and the pointer must not be used once
    // Start has replaced that game.
    const std::string id = first->id;
    const int before = Balance(*first);
    // Saves the unlocked state before the claim, so the restarted game offers the surprise without
    // unlocking it again and only the claim is lost.
    ASSERT_TRUE(Save()->Save());
    ASSERT_NE(Surprise()->TryClaim(), nullptr);

    Start(true); // killed before any save: neither the coins nor the record
    ASSERT_NE(Surprise()->GetNextReward(), nullptr);
    EXPECT_EQ(Surprise()->GetNextReward()->id, id);
    EXPECT_EQ(Balance(*Surprise()->GetNextReward()), before);
    ASSERT_NE(Surprise()->TryClaim(), nullptr);
    ASSERT_TRUE(Save()->Save());

    Start(true);
    EXPECT_TRUE(Surprise()->IsSurpriseClaimed(id));
    EXPECT_FALSE(Surprise()->newSurprise());
    EXPECT_EQ(Surprise()->TryClaim(), nullptr);
    // The end time is read from the save and not from the service, which shows that it reached the
    // file along with the claim.
    EXPECT_EQ(Save()->dailySurprise().endTime(), DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(DailySurpriseStartupTest, TheDayFollowsNetworkUtcTimeNotTheDeviceOrTheZone) {
    Unlock();
    ASSERT_NE(Surprise()->TryClaim(), nullptr);
    // Moves the device clock alone; the network clock stays at 23:59 on 6 May. The frames stepped
    // next give the game a chance to react to the jump.
    device->setUtcNow(device->utcNow() + Engine::TimeSpan::FromDays(1));
    game.Step(3);
    EXPECT_FALSE(Surprise()->newSurprise()) << "the device clock a day ahead";
    // At ten hours ahead the local time is already 09:59 on 7 May, so a day counted in local time
    // would make the next surprise due here.
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::FromHours(10)));
    EXPECT_FALSE(Surprise()->newSurprise()) << "a zone ahead of UTC";
    EXPECT_EQ(Surprise()->endTime(), DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(DailySurpriseStartupTest, AClaimDuringARunIsRefusedAndAMenuClaimRebuildsThePreparedRun) {
    Unlock();
    auto controller = Service::Get<Run::IGameController>();
    // Kept as a plain address for comparison only. It must not be dereferenced, since the claim
    // may destroy the run it points to.
    const void* prepared = controller->currentRun();
    ASSERT_NE(Surprise()->TryClaim(), nullptr);
    EXPECT_NE(static_cast<const void*>(controller->currentRun()), prepared) << "the prepared run was rebuilt";

    // Makes the next surprise due before the run starts, so the refusal below comes from the run
    // and not from the date.
    clock->time = DateTime(2026, 5, 7, 0, 0, 0, DateTimeKind::Utc);
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
    game.Step(30);
    ASSERT_TRUE(controller->isInRun());
    // Read before the refused claim, so an unchanged index shows that the series did not move on.
    const int next = Surprise()->GetNextRewardIndex();
    EXPECT_EQ(Surprise()->TryClaim(), nullptr);
    EXPECT_EQ(Surprise()->GetNextRewardIndex(), next) << "nothing paid or recorded";
}

} // namespace
} // namespace Vellgate::Tests
