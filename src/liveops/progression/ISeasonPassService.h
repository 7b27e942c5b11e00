#pragma once
// The season pass: which season runs (chosen afresh at every call from the
// online settings' schedules at network time), the XP a run's distance
// earns and its multiplier, booking XP into the running season, the
// rewards it makes claimable and their claims, the premium track, the
// progress purchase, the tier queries, the season bank and the rewards
// left from ended seasons.
//
// onXpAccumulated is raised at the end of every booking (also of 0 XP),
// onRewardClaimed after every payout.
//
// Without a running season every query answers as the members' defaults
// below do (no id, multiplier 1, false, zeros and BeyondBank); stand-ins of
// tests implement only what they use.
//
// The records named here (SeasonParameters, SeasonTrackEntry,
// SeasonPassReward) live with the service in liveops/services and are
// only declared here.

#include "core/util/TimePeriod.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/Event.h"
#include "liveops/progression/SeasonInfo.h"
#include "liveops/progression/SeasonPassTierKind.h"
#include "liveops/progression/SeasonXpLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vellgate::Level {
enum class City;
}
namespace Vellgate::Localization {
class StringIDKey;
}

namespace Vellgate::LiveOps::Progression {

class SeasonParameters;
class SeasonTrackEntry;
class SeasonPassReward;

class ISeasonPassService {
public:
    virtual ~ISeasonPassService() = default;
    virtual bool isUnlocked() const = 0;
    virtual bool onboardingCompleted() const = 0;
    // A current season exists, the pass is unlocked and its onboarding is done.
    virtual bool isActiveUnlockedAndOnboarded() const = 0;
    virtual bool hasCurrentSeason() const { return GetCurrentSeasonInfo().has_value(); }
    virtual std::optional<std::string> GetCurrentSeasonId() const = 0;
    // The name key of the first season of the city, running or not; null without one.
    virtual const Localization::StringIDKey* GetSeasonNameKey(Level::City city) const {
        (void)city;
        return nullptr;
    }
    virtual std::optional<SeasonInfo> GetCurrentSeasonInfo() const = 0;
    // The city of the running season (none without one); reads no save.
    virtual std::optional<Level::City> GetCurrentSeasonCity() const { return std::nullopt; }
    // The next season's parameters (null without a next season) and its UTC period.
    virtual std::pair<const SeasonParameters*, std::optional<Core::Util::TimePeriod>> GetNextSeasonParameters() const {
        return {nullptr, std::nullopt};
    }
    // Some stored claimable reward belongs to the running season.
    virtual bool hasAccumulatedRewards() const { return false; }
    virtual Economy::CurrencyItem currencyPriceForPremium() const { return {}; }
    // The running season's bank step entry; null without a season.
    virtual const SeasonTrackEntry* currentSeasonBankReward() const { return nullptr; }
    virtual bool showSeasonIntro() const { return false; }
    // Whether the rewards accumulated so far were seen in the season pass popup.
    virtual bool claimableRewardsSeen() const { return false; }
    virtual void setClaimableRewardsSeen(bool seen) { (void)seen; }
    virtual void AccumulateXp(int xp, float effectiveMultiplier, std::string_view source) = 0;
    virtual std::optional<Economy::CurrencyItem> GetProgressToNextRewardPrice() const { return std::nullopt; }
    virtual bool TryPurchaseProgressToNextReward() { return false; }
    // Pays a Claimable reward once; false and nothing paid otherwise.
    virtual bool TryClaimReward(SeasonPassReward& reward) {
        (void)reward;
        return false;
    }
    virtual bool HasClaimableRewardsFromExpiredSeasons() const { return false; }
    // Appends the claimable rewards of ended seasons (the season-specific
    // ones left out), then the bank when it is claimable. The rewards are
    // handed out through the caller's containers, so that this interface
    // needs them only declared.
    virtual void GetClaimableRewardsFromExpiredSeasons(std::vector<SeasonPassReward>& /*rewards*/) const {}
    virtual bool TryUnlockPremiumTrackForChips() { return false; }
    virtual bool TryUnlockPremium() = 0;
    virtual bool HasUnlockedPremiumForSeason(const std::string& seasonId) const {
        (void)seasonId;
        return false;
    }
    // 1 without a current season.
    virtual float xpMultiplier() const = 0;
    virtual float GetSeasonBaseXpMultiplier(const std::string& seasonId) const {
        (void)seasonId;
        return 1.0f;
    }
    // Keeps the higher of the stored and the given multiplier for the current season.
    virtual void SetXpMultiplier(float multiplier) = 0;
    virtual Engine::EventView<> onRewardClaimed() { return _noEvent.view(); }
    virtual Engine::EventView<> onXpAccumulated() { return _noEvent.view(); }
    // The bank as a reward with its status; false (and bank untouched) without one.
    virtual bool GetSeasonBankLoot(std::optional<SeasonPassReward>& /*bank*/) const { return false; }
    virtual int maxBankPayoutAmount() const { return 0; }
    virtual void SetCurrentSeasonIntroSeen(bool isSeen) { (void)isSeen; }
    virtual bool SeasonBankLootCanBeClaimed() const { return false; }
    virtual bool TryGetCurrentTierXpProgress(int& xpProgress, int& xpTarget, SeasonPassTierKind& tierKind) const {
        xpProgress = 0;
        xpTarget = 0;
        tierKind = SeasonPassTierKind::BeyondBank;
        return false;
    }
    virtual bool TryGetXpRequiredToCompleteCurrentSeason(bool includingBankTiers, int& xpRequired) const {
        (void)includingBankTiers;
        xpRequired = 0;
        return false;
    }
    // The running season's XP road for the views; false (layout empty) without a season.
    virtual bool TryGetSeasonXpLayout(SeasonXpLayout& layout) const {
        layout = {};
        return false;
    }
    // distance / the season's XP distance fraction.
    virtual float GetXpFromDistance(float distance) const = 0;

private:
    Engine::Event<> _noEvent;
};

} // namespace Vellgate::LiveOps::Progression
