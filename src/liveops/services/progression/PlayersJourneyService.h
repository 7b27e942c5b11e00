#pragma once
// The players' journey: a reward road laid over the player's lifetime run
// score. At construction it removes the finished test's user property
// "ABStoryDilation" from event analytics, lays out the road (each chapter
// starts where the one before ends; rewards numbered road-wide from 1) and
// ties the saved progress to the road's id (another id is replaced; score
// and paid set stay). A finished run adds its score (AccumulateScore),
// which returns the payable rewards the new total reaches (previous total
// < mark <= new total, road order); the run then pays each with
// PayoutReward: the loot is paid with source "PlayersJourneyService", the
// id joins the saved set, "StoryProgress" and the game-metrics progression
// are reported and onRewardPaidOut is raised. The main screen calls
// EnsureRewardsArePayedOut: special rewards below the total that were
// never paid are paid; rewards that can no longer be paid (an unlock
// already held) are written off and marked defunct for this run of the
// game (the flag is never saved, so this pass sets it again at every
// start). A claimed unlock that the player does not hold is granted again
// when asked about (IsRewardPayedOut).
//
// Fails: a reward paid twice is logged at error level and changes
// nothing. A score of 0 or less is logged at error level and ignored (a
// negative one must not wrap the unsigned total). Without a road (no
// parameters) the journey has no chapters and still counts the score.

#include "liveops/progression/IPlayersJourneyService.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Analytics {
class IPlayersJourneyAnalytics;
}
namespace Vellgate::Economy {
class IUnlockService;
class LootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyParameterSetData;
class PlayersJourneyParameters;
class PlayersJourneySaveData;

class PlayersJourneyService final : public IPlayersJourneyService {
public:
    static constexpr const char* PayoutSource = "PlayersJourneyService";
    static constexpr const char* StoryDilationABTestEventSdkUserPropertyName = "ABStoryDilation";

    struct Dependencies {
        // The save game's journey record, each time it is read.
        std::function<PlayersJourneySaveData&()> saveData;
        // Optional: without it nothing is reported.
        std::shared_ptr<Analytics::IPlayersJourneyAnalytics> analytics;
        // Optional: without it no lost unlock is granted again.
        std::shared_ptr<Economy::IUnlockService> unlockService;
        // Removes an event-analytics user property by name (optional).
        std::function<void(std::string_view)> removeUserProperty;
    };

    PlayersJourneyService(const PlayersJourneyParameterSetData* parameterSets, Dependencies dependencies);
    // Without analytics, unlocks or the SDK.
    PlayersJourneyService(const PlayersJourneyParameterSetData* parameterSets,
                          std::function<PlayersJourneySaveData&()> saveData);

    const std::vector<PlayersJourneyChapter>& chapters() const override;
    std::uint64_t totalAccumulatedScore() const override;
    std::vector<PlayersJourneyLoot> AccumulateScore(int score) override;
    void PayoutReward(const PlayersJourneyLoot& reward) override;
    std::vector<PlayersJourneyLoot> EnsureRewardsArePayedOut() override;
    const PlayersJourneyChapter* GetChapter(std::uint64_t score) const override;
    const PlayersJourneyLoot* GetNextAvailableLoot(std::uint64_t score) const override;
    const PlayersJourneyLoot* GetPreviousLoot(const PlayersJourneyLoot& loot) const override;
    Engine::EventView<const PlayersJourneyLoot&> onRewardPaidOut() override { return _rewardPaidOut.view(); }

    std::vector<PlayersJourneyLoot> GetRewardsFromRange(std::uint64_t from, std::uint64_t to) const;
    bool IsRewardPayedOut(const PlayersJourneyLoot& reward) const;
    bool HasChapterAfter(const PlayersJourneyChapter* chapter) const;
    // (1-based chapter number, reward) for every reward whose kind passes
    // the filter, chapters and rewards in road order.
    std::vector<std::pair<int, const PlayersJourneyLoot*>>
    GetChaptersFromLootParameters(const std::function<bool(const Economy::LootParameters*)>& lootFilter) const;
    std::vector<std::pair<int, const PlayersJourneyLoot*>>
    GetChaptersFromLootParameters(const Economy::LootParameters* loot) const;

    // Development operations (debug tooling only).
    void AddScoreToAccumulatedScore(int amount);
    void ToNextReward();
    void ToNextChapter();
    void Complete();
    void Reset();

    static void Reflect(Engine::TypeBuilder<PlayersJourneyService>& t);

private:
    void SetUpChapters();
    void ValidateSave();
    PlayersJourneyLoot* Find(const PlayersJourneyLoot& reward) const;
    // Adds the score that brings the total to target (nothing at or below the total).
    void AdvanceTo(std::uint64_t target);

    PlayersJourneyParameters* _parameters = nullptr;
    Dependencies _d;
    Engine::Event<const PlayersJourneyLoot&> _rewardPaidOut;
};

} // namespace Vellgate::LiveOps::Progression
