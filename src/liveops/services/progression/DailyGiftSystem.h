#pragma once
// The daily gift (IDailyGiftSystem): one gift for each day of the local
// calendar week, rolled at the week's start from DailyGiftLootTable with
// each weekday's budget, over the save game's dailyGiftData. Today's gift
// is claimed for free; an unclaimed earlier day of the week after a
// watched rewarded video (source "DailyGiftSystem"); later days never.
// The week ends at the next Monday 00:00 local (stored marked UTC, see
// Core::Util::LocalDay): the first RefreshRewardsIfNeeded after it (at
// creation or from the gift tab) rolls the next week, dropping every gift
// not claimed. At exactly the expiry the old week still holds. Days are
// the trusted clock's local weekdays (a zone change moves them with the
// local clock); the device clock plays no part.
//
// A payout, in order: the reward paid with source "DailyGiftSystem", the
// day marked claimed, firstDailyGiftCollected set, dailyGoalsSaveKey
// completed, the celebration shown; then "DailyGiftClaimed" is logged and
// the claim's result given; for today only, onCurrentDayClaimed follows.
// Changes reach the file with the game's next regular save.
//
// Sound forms: a video's callback pays only while its week is still the
// current one (not rolled over or ended) and the day still unclaimed, so
// a repeated or late callback pays nothing. A weekday roll that yields
// nothing logs an error and leaves that day empty and not claimable. A
// stored week shorter than seven days keeps its days with their claimed
// flags and rolls the missing ones; a stored gift whose kind left the
// table is rolled afresh, unclaimed.
//
// Fails: a missing table, parameters, save or clock is ArgumentNullError.

#include "economy/Loot.h"
#include "liveops/progression/IDailyGiftSystem.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Analytics {
class IDailyMenuAnalytics;
class IFeatureUnlockAnalytics;
} // namespace Vellgate::Analytics
namespace Vellgate::Economy {
class IUnlockService;
class LootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Shop {
class IAdSystem;
}

namespace Vellgate::LiveOps::Progression {

class ChangeableDailyGiftData;
class DailyGiftLootTable;
class DailyGiftParameters;

// One day of the week in memory: its reward (none: a day without a gift)
// and the stored entry it shares, by position in the saved list.
struct DailyGiftRuntimeData {
    std::optional<Economy::Loot> loot;
    ChangeableDailyGiftData* save = nullptr;
    int index = -1;

    bool claimed() const;
    void setClaimed(bool value) const;
};

class DailyGiftSystem final : public IDailyGiftSystem {
public:
    static constexpr const char* Source = "DailyGiftSystem";
    static constexpr const char* DailyGiftAnalyticsName = "DailyGift";
    static constexpr int DaysInWeek = 7;

    struct Dependencies {
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider;
        // Optional: without it a missed day cannot be claimed.
        std::shared_ptr<Shop::IAdSystem> adSystem;
        // Optional: without them nothing is reported.
        std::shared_ptr<Analytics::IDailyMenuAnalytics> dailyMenuAnalytics;
        std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics;
        // Optional: without it the feature stays locked.
        std::shared_ptr<Economy::IUnlockService> unlockService;
        // Shows the celebration popup of a paid gift; optional.
        std::function<void(const Economy::Loot& paid)> celebrate;
    };

    DailyGiftSystem(std::shared_ptr<DailyGiftLootTable> lootTable, std::shared_ptr<DailyGiftParameters> parameters,
                    Dependencies dependencies);

    bool isUnlocked() const override;
    const std::array<DailyGiftRuntimeData, DaysInWeek>& dailyGiftData() const { return _week; }
    Engine::DateTime nextPayout() const override;
    Engine::DateTime expireTime() const override;
    bool isDailyGiftAvailable() const override;
    bool isTodayDailyGiftAvailable() const override;
    bool firstDailyGiftCollected() const override;
    Engine::EventView<> onCurrentDayClaimed() override { return _currentDayClaimed.view(); }
    bool dailyGiftWeekSeen() const override;
    void setDailyGiftWeekSeen(bool value) override;
    int currentTodayIndexShown() const override { return _currentTodayIndexShown; }
    void setCurrentTodayIndexShown(int value) override { _currentTodayIndexShown = value; }
    bool todayDailyGiftSeen() const override { return _todayDailyGiftSeen; }
    bool RefreshRewardsIfNeeded() override;
    void RefreshRewards() override;
    void TryClaimDailyGift(int rewardDayIndex, ClaimResultDelegate claimResult) override;
    int GetTodayIndex() const override;
    const Economy::Loot* GetGiftAt(int day) const override;
    bool IsGiftClaimed(int day) const override;
    void RefreshUnlockStatus() override;
    void SetTodayDailyGiftSeen() override { _todayDailyGiftSeen = true; }

    static void Reflect(Engine::TypeBuilder<DailyGiftSystem>& t);

private:
    ChangeableDailyGiftData& save() const;
    bool Claimable(int day) const;
    void LoadStoredWeek();
    // The weekday's gift rolled into a fresh, unclaimed stored entry.
    Economy::SerializableLoot RollEntry(int weekday);
    void RebuildDay(int day);
    std::optional<Economy::Loot> Payout(int day, bool usedAd);
    const std::map<std::string, Economy::LootParameters*>& lootParamLookup() const;

    std::shared_ptr<DailyGiftLootTable> _lootTable;
    std::shared_ptr<DailyGiftParameters> _parameters;
    Dependencies _d;
    std::array<DailyGiftRuntimeData, DaysInWeek> _week;
    // Replaced whenever a week is rolled: a video's callback holds the
    // week it was asked for.
    std::shared_ptr<int> _weekToken = std::make_shared<int>(0);
    int _currentTodayIndexShown = -10;
    bool _todayDailyGiftSeen = false;
    mutable std::map<std::string, Economy::LootParameters*> _lootParamLookup;
    mutable bool _lookupBuilt = false;
    Engine::Event<> _currentDayClaimed;
};

} // namespace Vellgate::LiveOps::Progression
