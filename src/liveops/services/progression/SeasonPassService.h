#pragma once
// The season pass service (ISeasonPassService). It keeps no season state:
// every call chooses the running season afresh from the online settings'
// seasonPassSeasons at the network clock's utcNow (the first record whose
// current period contains now and whose city has designer data wins; it
// runs only when that city is the loaded one). Seasons are named
// "Season_" + city + "_" + the period's start as yyyyMMddHHmm, rewards by
// the season id, track and tier.
//
// Booked XP makes the rewards reached claimable (premium ones only with
// the season's premium track); a claim pays once through the loot's payout
// with source "SeasonPassService" and removes the saved entry. Past the
// highest regular tier the season bank fills; it is paid after its season
// to players with that season's premium track. Rewards left in ended
// seasons stay claimable, except the season-specific kinds, which are
// written off (at construction, while the settings list seasons, and when
// claimed). Everything changes the save's season-pass record in place; the
// game's next save writes it.
//
// Events: onXpAccumulated at the end of every booking, onRewardClaimed
// after every payout.
//
// Fails: a stored reward whose loot kind left the catalogue is logged and
// skipped in listings and claims, and kept stored. A held premium bank of
// an ended season is paid before a newer season's XP takes the bank over.
// The other failures answer false or none and change nothing.

#include "engine/base/Event.h"
#include "level/LoadedCityProvider.h"
#include "liveops/progression/ISeasonPassService.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
class ISeasonPassAnalytics;
} // namespace Vellgate::Analytics
namespace Vellgate::Crew {
class IBonusEffectService;
}
namespace Vellgate::Economy {
class IEnergyService;
class IUnlockService;
class IWallet;
class Loot;
class LootParameterLookup;
class LootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Events {
class IBonusXpWeekend;
}
namespace Vellgate::Online {
class IDateTimeProvider;
struct SettingsData;
template <class T>
class IOnlineSettings;
} // namespace Vellgate::Online
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::LiveOps::Progression {

class SeasonPassParameters;
class SeasonPassSaveData;

// The reward entries on either side of an XP total.
struct SeasonPassRewardSegment {
    const SeasonTrackEntry* previous = nullptr;
    const SeasonTrackEntry* next = nullptr;
};

class SeasonPassService final : public ISeasonPassService {
public:
    static constexpr const char* SeasonPassFeatureId = "SeasonPass";
    static constexpr const char* PayoutSource = "SeasonPassService";

    struct Dependencies {
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings;
        std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider;
        std::shared_ptr<Economy::IWallet> wallet;
        std::shared_ptr<Economy::LootParameterLookup> lootParameterLookup;
        std::shared_ptr<Economy::IEnergyService> energyService;
        std::shared_ptr<Economy::IUnlockService> unlockService;
        std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics;
        std::shared_ptr<Analytics::ISeasonPassAnalytics> seasonPassAnalytics;
        // Optional: without it the weekend adds nothing.
        std::shared_ptr<Events::IBonusXpWeekend> bonusXpWeekend;
        Level::LoadedCityProvider loadedCity;
        // Optional: without it no bonus effect adds to the multiplier.
        std::shared_ptr<Crew::IBonusEffectService> bonusEffectService;
    };

    // Least form for tests of the run: no seasons, locked; the parameters
    // still turn distance into XP.
    explicit SeasonPassService(std::shared_ptr<const SeasonPassParameters> parameters = nullptr);
    SeasonPassService(std::shared_ptr<const SeasonPassParameters> parameters, Dependencies dependencies);
    ~SeasonPassService() override;

    bool isUnlocked() const override;
    bool onboardingCompleted() const override;
    bool isActiveUnlockedAndOnboarded() const override;
    bool hasCurrentSeason() const override;
    std::optional<std::string> GetCurrentSeasonId() const override;
    const Localization::StringIDKey* GetSeasonNameKey(Level::City city) const override;
    std::optional<SeasonInfo> GetCurrentSeasonInfo() const override;
    std::optional<Level::City> GetCurrentSeasonCity() const override;
    std::pair<const SeasonParameters*, std::optional<Core::Util::TimePeriod>> GetNextSeasonParameters() const override;
    bool hasAccumulatedRewards() const override;
    Economy::CurrencyItem currencyPriceForPremium() const override;
    const SeasonTrackEntry* currentSeasonBankReward() const override;
    bool showSeasonIntro() const override;
    bool claimableRewardsSeen() const override { return _claimableRewardsSeen; }
    void setClaimableRewardsSeen(bool seen) override { _claimableRewardsSeen = seen; }
    void AccumulateXp(int xp, float effectiveMultiplier, std::string_view source) override;
    std::optional<Economy::CurrencyItem> GetProgressToNextRewardPrice() const override;
    bool TryPurchaseProgressToNextReward() override;
    bool TryClaimReward(SeasonPassReward& reward) override;
    bool HasClaimableRewardsFromExpiredSeasons() const override;
    void GetClaimableRewardsFromExpiredSeasons(std::vector<SeasonPassReward>& rewards) const override;
    bool TryUnlockPremiumTrackForChips() override;
    bool TryUnlockPremium() override;
    bool HasUnlockedPremiumForSeason(const std::string& seasonId) const override;
    float xpMultiplier() const override;
    float GetSeasonBaseXpMultiplier(const std::string& seasonId) const override;
    void SetXpMultiplier(float multiplier) override;
    Engine::EventView<> onRewardClaimed() override { return _onRewardClaimed.view(); }
    Engine::EventView<> onXpAccumulated() override { return _onXpAccumulated.view(); }
    bool GetSeasonBankLoot(std::optional<SeasonPassReward>& bank) const override;
    int maxBankPayoutAmount() const override;
    void SetCurrentSeasonIntroSeen(bool isSeen) override;
    bool SeasonBankLootCanBeClaimed() const override;
    bool TryGetCurrentTierXpProgress(int& xpProgress, int& xpTarget, SeasonPassTierKind& tierKind) const override;
    bool TryGetXpRequiredToCompleteCurrentSeason(bool includingBankTiers, int& xpRequired) const override;
    bool TryGetSeasonXpLayout(SeasonXpLayout& layout) const override;
    float GetXpFromDistance(float distance) const override;

    // The running season: its parameters (null: none) and period.
    std::pair<const SeasonParameters*, std::optional<Core::Util::TimePeriod>> GetCurrentSeasonParameters() const;
    static std::optional<std::string> GetSeasonId(const SeasonParameters* parameters,
                                                  const Core::Util::TimePeriod& timePeriod);
    SeasonInfo::Tracks GetSeasonRewards(const std::string& seasonId, const SeasonParameters& parameters) const;
    bool SeasonBankLootClaimableEndOfSeason(const std::optional<std::string>& currentSeasonId) const;
    static bool IsSeasonSpecific(const Economy::LootParameters* lootParameters);
    static SeasonPassRewardSegment GetRewardSegment(const std::vector<SeasonTrackEntry>& entries, std::uint64_t xp);
    SeasonPassRewardSegment GetRewardSegment(const std::string& seasonId, const SeasonParameters& season,
                                             std::uint64_t xp) const;
    std::optional<Economy::CurrencyItem> GetProgressToNextRewardPrice(const SeasonPassRewardSegment& segment,
                                                                      std::uint64_t xp) const;

    static void Reflect(Engine::TypeBuilder<SeasonPassService>& t);

private:
    SeasonPassSaveData& Save() const;
    bool HasSeasons() const;
    void RefreshUnlockStatus() const;
    void SetRewardsClaimable(const std::string& seasonId, const std::vector<SeasonTrackEntry>& entries);
    void UpdateSeasonBank(const std::string& seasonId, const SeasonParameters& season);
    void PayoutReward(SeasonPassReward& reward);
    void PayOne(const Economy::Loot& loot, const std::string& rewardSeasonId,
                const std::optional<std::string>& currentSeasonId);
    bool VerifyCanUnlockPremium(const std::optional<std::string>& currentSeasonId) const;
    void UnlockPremium(const std::string& seasonId, const SeasonParameters& parameters);
    void DeleteExpiredSeasonSpecificRewards();
    // The stored loot's kind; null (logged) when the catalogue lacks it.
    Economy::LootParameters* LookUpKind(const std::string& lootParameterId) const;
    void ReportClaim(const SeasonPassReward& reward) const;

    std::shared_ptr<const SeasonPassParameters> _parameters;
    Dependencies _d;
    bool _claimableRewardsSeen = false;
    Engine::Event<> _onRewardClaimed;
    Engine::Event<> _onXpAccumulated;
};

} // namespace Vellgate::LiveOps::Progression
