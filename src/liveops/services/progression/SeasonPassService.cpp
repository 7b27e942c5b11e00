/*
 * Runs the season pass against the online schedule, the designer parameters and the season-pass
 * record in the save. Almost every call first resolves the running season through
 * GetCurrentSeasonParameters, turns it into an id with GetSeasonId, and uses that id as the key
 * for XP, premium, intro and rewards in the save. Booking XP stores claimable entries, adds the XP
 * and then updates the bank, while a claim checks the save, pays the loot and removes the entry. A
 * reward's status is worked out from XP, premium and the presence of its saved entry, so those
 * three must stay consistent. A non-null running season also implies that a save, a clock and
 * parameters exist, which many methods rely on before they call Save().
 */
#include "liveops/services/progression/SeasonPassService.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/ISeasonPassAnalytics.h"
#include "core/logging/Log.h"
#include "crew/IBonusEffectService.h"
#include "crew/SeasonPassXpMultiplierBonusEffect.h"
#include "economy/IEnergyService.h"
#include "economy/ISeasonSpecificLootParameters.h"
#include "economy/Loot.h"
#include "economy/LootPackParameter.h"
#include "economy/LootParameterLookup.h"
#include "economy/LootParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/conditions/ICondition.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/events/ScheduleUtility.h"
#include "liveops/progression/SeasonPassSaveData.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Vellgate::LiveOps::Progression {

using Core::Util::TimePeriod;
using RewardStatus = SeasonPassReward::RewardStatus;

namespace {

// The log is a function-local static, so it is created on first use and does not depend on the
// initialisation order of other translation units.
const Core::Logging::Log& SeasonPassServiceLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("SeasonPassService");
    return *log;
}

// Narrows 64-bit XP for the int-based interface by clamping. 3,000,000,000 becomes 2,147,483,647,
// where a plain cast would give a negative number.
int XpToInt(std::uint64_t value) {
    return static_cast<int>(
        std::min<std::uint64_t>(value, static_cast<std::uint64_t>(std::numeric_limits<int>::max())));
}

using StoredPairs = std::vector<std::pair<std::string, SerializableSeasonTrackEntry>>;

} // namespace

// Delegates with empty dependencies, so all pointers in _d are null. HasSeasons then answers false
// and the season lookups find none, while GetXpFromDistance still works from the parameters alone.
SeasonPassService::SeasonPassService(std::shared_ptr<const SeasonPassParameters> parameters)
    : SeasonPassService(std::move(parameters), Dependencies{}) {}

SeasonPassService::SeasonPassService(std::shared_ptr<const SeasonPassParameters> parameters, Dependencies dependencies)
    : _parameters(std::move(parameters)), _d(std::move(dependencies)) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    // GetXpFromDistance repeats the same test and answers 0 instead of dividing.
    if (_parameters && !(_parameters->xpDistanceFraction() > 0.0f))
        SeasonPassServiceLog().Error("The XP distance fraction must be above 0; runs earn no season XP.");
    // Must run after _d is filled, because it reads the save, the settings, the clock and the loot
    // lookup.
    DeleteExpiredSeasonSpecificRewards();
}

SeasonPassService::~SeasonPassService() = default;

// Dereferences saveGame without a check, so a caller must have tested it or hold a running season,
// which GetCurrentSeasonParameters never returns without a save. It hands out a mutable reference
// from a const method, which is how const queries here can still write to the save.
SeasonPassSaveData& SeasonPassService::Save() const { return _d.saveGame->seasonPass(); }

// Tells a missing season list apart from an empty one: an empty list counts as having seasons,
// with none running. Callers that dereference seasonPassSeasons test this first.
bool SeasonPassService::HasSeasons() const {
    return _d.onlineSettings && _d.onlineSettings->data().seasonPassSeasons.has_value();
}

// ---- the running season

std::pair<const SeasonParameters*, std::optional<TimePeriod>> SeasonPassService::GetCurrentSeasonParameters() const {
    // These checks back the guarantee the other methods lean on: a non-null season means
    // parameters, save, clock and season list were all present.
    if (!_parameters || !_d.saveGame || !_d.dateTimeProvider || !HasSeasons()) return {nullptr, std::nullopt};
    const Engine::DateTime now = _d.dateTimeProvider->utcNow();
    for (const auto& record : *_d.onlineSettings->data().seasonPassSeasons) {
        if (!record.schedules) continue;
        const auto best = Events::ScheduleUtility::GetCurrentOrNextPeriod(*record.schedules, now);
        // The schedule helper may answer with a period that has not begun yet, so the period must
        // also contain now to count as running.
        if (!best || !best->second.Contains(now)) continue;
        const SeasonParameters* season = _parameters->FindSeason(record.city);
        // A record whose city has no designer data is passed over, so a later record in the list
        // can still win.
        if (!season) continue;
        // The first winner decides: another city's season means none here.
        if (_d.loadedCity && _d.loadedCity() != record.city) return {nullptr, std::nullopt};
        return {season, best->second};
    }
    return {nullptr, std::nullopt};
}

// The period's start is part of the id, so a city whose season comes round again starts with its
// own XP, premium flag and rewards. Zero padding keeps the digits unambiguous: month 1, day 11
// gives 0111 and month 11, day 1 gives 1101. Saved progress is looked up by this text, so changing
// the format would cut players off from it.
std::optional<std::string> SeasonPassService::GetSeasonId(const SeasonParameters* parameters,
                                                          const TimePeriod& timePeriod) {
    if (!parameters) return std::nullopt;
    const Engine::DateTime start = timePeriod.start();
    return fmt::format("Season_{}_{:04}{:02}{:02}{:02}{:02}", Level::CityName(parameters->city()), start.year(),
                       start.month(), start.day(), start.hour(), start.minute());
}

std::optional<std::string> SeasonPassService::GetCurrentSeasonId() const {
    const auto [season, period] = GetCurrentSeasonParameters();
    return season ? GetSeasonId(season, *period) : std::nullopt;
}

bool SeasonPassService::hasCurrentSeason() const { return GetCurrentSeasonParameters().first != nullptr; }

// The key returned points into the parameters' season data, so it must not be kept longer than the
// parameters. Null when the city has no season data; the season need not be running.
const Localization::StringIDKey* SeasonPassService::GetSeasonNameKey(Level::City city) const {
    const SeasonParameters* season = _parameters ? _parameters->FindSeason(city) : nullptr;
    return season ? &season->strings().seasonName : nullptr;
}

// Finds the period with the earliest start after the running season, across the listed records.
// Unlike the current-season lookup it does not compare the city with the loaded one.
std::pair<const SeasonParameters*, std::optional<TimePeriod>> SeasonPassService::GetNextSeasonParameters() const {
    if (!_parameters || !_d.dateTimeProvider || !HasSeasons()) return {nullptr, std::nullopt};
    Engine::DateTime searchTime = _d.dateTimeProvider->utcNow();
    if (const auto [season, period] = GetCurrentSeasonParameters(); season) {
        // A running season without an end never gives way to another one, so there is no next
        // season to name.
        if (!period->end()) return {nullptr, std::nullopt};
        // Searching from the end of the running season keeps the helper from answering with the
        // running period itself.
        searchTime = *period->end();
    }
    const Online::SeasonSettings* kept = nullptr;
    std::optional<TimePeriod> keptPeriod;
    for (const auto& record : *_d.onlineSettings->data().seasonPassSeasons) {
        if (!record.schedules) continue;
        const auto best = Events::ScheduleUtility::GetCurrentOrNextPeriod(*record.schedules, searchTime);
        if (!best) continue;
        // The strict comparison lets the record listed first keep its place when two periods start
        // at the same moment.
        if (!keptPeriod || best->second.start() < keptPeriod->start()) {
            kept = &record;
            keptPeriod = best->second;
        }
    }
    if (!kept) return {nullptr, std::nullopt};
    const SeasonParameters* season = _parameters->FindSeason(kept->city);
    if (!season) return {nullptr, std::nullopt};
    return {season, keptPeriod};
}

// ---- unlock and onboarding

void SeasonPassService::RefreshUnlockStatus() const {
    // Unlocks the feature the first time its condition is found fulfilled. Once IsUnlocked answers
    // true the method leaves early, so the analytics event is not sent again on later calls.
    Economy::UnlockAsset* unlock = _parameters ? _parameters->unlock() : nullptr;
    if (!unlock || !_d.unlockService || _d.unlockService->IsUnlocked(*unlock)) return;
    const auto condition = _parameters->unlockCondition();
    if (!condition || !condition->isFulfilled()) return;
    if (_d.featureUnlockAnalytics) _d.featureUnlockAnalytics->LogFeatureUnlock(SeasonPassFeatureId);
    _d.unlockService->Unlock(*unlock);
}

// Not a pure query: it first lets RefreshUnlockStatus perform a due unlock, so asking is enough to
// open the pass. Without an unlock asset or an unlock service the answer is false.
bool SeasonPassService::isUnlocked() const {
    RefreshUnlockStatus();
    Economy::UnlockAsset* unlock = _parameters ? _parameters->unlock() : nullptr;
    return unlock && _d.unlockService && _d.unlockService->IsUnlocked(*unlock);
}

bool SeasonPassService::onboardingCompleted() const { return _parameters && _parameters->onboardingCompleted(); }

bool SeasonPassService::isActiveUnlockedAndOnboarded() const {
    return hasCurrentSeason() && isUnlocked() && onboardingCompleted();
}

bool SeasonPassService::showSeasonIntro() const {
    const auto id = GetCurrentSeasonId();
    // The id is tested first because a running season implies a save; without one Save() would
    // dereference null.
    return id && isUnlocked() && !Save().HasIntroBeenSeen(*id);
}

void SeasonPassService::SetCurrentSeasonIntroSeen(bool isSeen) {
    if (const auto id = GetCurrentSeasonId()) Save().SetIntroSeen(*id, isSeen);
}

// ---- season info and tracks

void SeasonPassService::SetRewardsClaimable(const std::string& seasonId, const std::vector<SeasonTrackEntry>& entries) {
    // An id held already (premium entries at 0 XP unlocked before the
    // season's first info request) keeps its stored entry.
    for (const auto& entry : entries)
        Save().SetRewardClaimable(entry.GetRewardId(seasonId), entry.Serializable(seasonId));
}

std::optional<Level::City> SeasonPassService::GetCurrentSeasonCity() const {
    const SeasonParameters* season = GetCurrentSeasonParameters().first;
    return season ? std::optional<Level::City>(season->city()) : std::nullopt;
}

// Const, yet the first request in a season writes to the save: it stores the rewards that need 0
// XP and marks the season initialised.
std::optional<SeasonInfo> SeasonPassService::GetCurrentSeasonInfo() const {
    const auto [season, period] = GetCurrentSeasonParameters();
    if (!season) return std::nullopt;
    const std::string seasonId = *GetSeasonId(season, *period);
    auto* self = const_cast<SeasonPassService*>(this);
    // The mark is what makes this happen once per season. Without it, a reward at 0 XP that was
    // claimed and cleared would be stored as claimable again on the next request.
    if (!Save().HasSeasonBeenInitialized(seasonId)) {
        self->SetRewardsClaimable(seasonId,
                                  season->GetRewardsBetween(0, 0, true, Save().HasUnlockedPremiumForSeason(seasonId)));
        Save().SetSeasonInitialized(seasonId);
    }
    if (_d.energyService) {
        int amount = 0;
        std::optional<Engine::DateTime> end;
        // If the energy service knows a boost under this season's id, it is added again with the
        // same amount and the period's end. The end read back from the service is not used, so the
        // current schedule decides.
        if (_d.energyService->TryGetEnergyCapacityBoost(seasonId, amount, end))
            _d.energyService->AddEnergyCapacityBoost(seasonId, amount, period->end());
    }
    const auto clock = _d.dateTimeProvider;
    // The track callback reads the save whenever it is called, so it reflects claims made after
    // the info was built. It captures this and a raw season pointer, so it must not be called
    // after the service is gone; the clock is held by a shared pointer of its own.
    return SeasonInfo(
        seasonId, season, *period, Save().GetXpForSeason(seasonId),
        [this, seasonId, season = season] { return GetSeasonRewards(seasonId, *season); },
        [clock] { return clock->utcNow(); });
}

// Derives the statuses afresh in a fixed order: missing premium, then too little XP, then the
// saved entry. With 150 XP, an entry requiring 200 is NotEarned, and one requiring 100 is
// Claimable while its saved entry exists and Claimed once it is gone. No claimed flag is stored,
// so removing a saved entry by any route makes a reached reward show as claimed.
SeasonInfo::Tracks SeasonPassService::GetSeasonRewards(const std::string& seasonId,
                                                       const SeasonParameters& parameters) const {
    const std::uint64_t xp = Save().GetXpForSeason(seasonId);
    const auto fromTrack = [&](const SeasonPassTrack& track, bool missingPremium) {
        std::vector<SeasonPassReward> rewards;
        for (const auto& entry : track.rewards()) {
            SeasonPassReward reward(entry, seasonId, false);
            const auto required = static_cast<std::uint64_t>(std::max(0, entry.requiredXp()));
            if (missingPremium) reward.setIsClaimable(RewardStatus::PremiumNotUnlocked);
            else if (xp < required) reward.setIsClaimable(RewardStatus::NotEarned);
            else
                reward.setIsClaimable(Save().IsRewardClaimable(reward.rewardId()) ? RewardStatus::Claimable
                                                                                  : RewardStatus::Claimed);
            rewards.push_back(std::move(reward));
        }
        return rewards;
    };
    return {fromTrack(parameters.freeTrack(), false),
            fromTrack(parameters.premiumTrack(), !Save().HasUnlockedPremiumForSeason(seasonId))};
}

// Looks at stored entries of the running season alone; entries of ended seasons and the season
// bank do not count here.
bool SeasonPassService::hasAccumulatedRewards() const {
    const auto id = GetCurrentSeasonId();
    if (!id) return false;
    for (const auto& [rewardId, entry] : Save().GetClaimableRewards())
        if (entry.seasonID == *id) return true;
    return false;
}

// ---- XP

float SeasonPassService::GetXpFromDistance(float distance) const {
    if (!_parameters || !(_parameters->xpDistanceFraction() > 0.0f)) return 0.0f;
    // The fraction is the distance that earns one XP: with 0.5, a distance of 100 gives 200 XP.
    return distance / _parameters->xpDistanceFraction();
}

// The bonuses are added to the season's base, not multiplied with it: a base of 1.5, a weekend
// bonus of 0.5 and an effect of 0.25 give 2.25. Without a running season the result is 1.
float SeasonPassService::xpMultiplier() const {
    const auto id = GetCurrentSeasonId();
    if (!id) return 1.0f;
    float multiplier = Save().GetXpMultiplierForSeason(*id);
    if (_d.bonusXpWeekend) multiplier += _d.bonusXpWeekend->GetXpBonus();
    if (_d.bonusEffectService)
        multiplier += _d.bonusEffectService->GetAccumulativeEffect<Crew::SeasonPassXpMultiplierBonusEffect, float>();
    return multiplier;
}

// The stored base alone, without weekend or bonus effects, for any season id. It needs no running
// season and so checks for the save itself.
float SeasonPassService::GetSeasonBaseXpMultiplier(const std::string& seasonId) const {
    return _d.saveGame ? Save().GetXpMultiplierForSeason(seasonId) : 1.0f;
}

void SeasonPassService::SetXpMultiplier(float multiplier) {
    const auto id = GetCurrentSeasonId();
    // The stored multiplier can only rise: setting 1.5 when 2 is stored changes nothing.
    if (id && multiplier > Save().GetXpMultiplierForSeason(*id)) Save().SetXpMultiplierForSeason(*id, multiplier);
}

// Books the XP exactly as passed; effectiveMultiplier goes to analytics and is not applied here,
// so callers must multiply beforehand. A locked pass or no running season drops the XP silently.
void SeasonPassService::AccumulateXp(int xp, float effectiveMultiplier, std::string_view source) {
    if (!isUnlocked()) return;
    const auto [season, period] = GetCurrentSeasonParameters();
    if (!season) return;
    const std::string seasonId = *GetSeasonId(season, *period);
    // Negative XP counts as 0, since casting it straight to unsigned would book an enormous
    // amount.
    const auto booked = static_cast<std::uint64_t>(std::max(0, xp));
    const std::uint64_t oldXp = Save().GetXpForSeason(seasonId);
    const bool premium = Save().HasUnlockedPremiumForSeason(seasonId);
    const std::uint64_t newXp = oldXp + booked;
    // Starts one above the old total so that rewards reached earlier are not stored again after
    // being claimed. From 100 XP with 50 booked the range is 101 to 150, which leaves out an entry
    // at 100.
    const auto rewards = season->GetRewardsBetween(oldXp + 1, newXp, true, premium);
    // Newly reached rewards reset the seen flag, so views can draw attention to them again.
    if (!rewards.empty()) _claimableRewardsSeen = false;
    SetRewardsClaimable(seasonId, rewards);
    std::uint64_t current = 0;
    std::uint64_t next = 0;
    const int oldTier = season->GetTierCompletedForXp(oldXp, current, next);
    const int newTier = season->GetTierCompletedForXp(newXp, current, next);
    if (_d.seasonPassAnalytics) {
        // One booking can pass several tiers, and each is logged: going from tier 3 to tier 5 logs
        // 4 and 5.
        for (int tier = oldTier + 1; tier <= newTier; ++tier)
            _d.seasonPassAnalytics->LogTierCompleted(premium, tier, season->GetTierKind(tier), seasonId);
        _d.seasonPassAnalytics->LogXpEarned(effectiveMultiplier, std::max(0, xp), source, seasonId);
    }
    // The XP must be stored before the bank update, which reads the total back from the save. The
    // event comes last, so listeners see both changes.
    Save().AddXpForSeason(booked, seasonId);
    UpdateSeasonBank(seasonId, *season);
    _onXpAccumulated.Publish();
}

// ---- claims

Economy::LootParameters* SeasonPassService::LookUpKind(const std::string& lootParameterId) const {
    Economy::LootParameters* kind = _d.lootParameterLookup ? _d.lootParameterLookup->TryGet(lootParameterId) : nullptr;
    if (!kind)
        SeasonPassServiceLog().Error("A stored season-pass reward names the loot kind '" + lootParameterId +
                                     "', which the loot catalogue lacks; it is skipped and kept.");
    return kind;
}

// Looks one level into a pack, and a single season-specific item marks the whole pack. Once the
// pack's season has ended, the listings leave it out and the deletion at construction removes it.
bool SeasonPassService::IsSeasonSpecific(const Economy::LootParameters* lootParameters) {
    if (!lootParameters) return false;
    if (lootParameters->As<Economy::ISeasonSpecificLootParameters>()) return true;
    if (const auto* pack = lootParameters->As<Economy::LootPackParameter>())
        for (const auto& loot : pack->containedLoot())
            if (loot.parameters() && loot.parameters()->As<Economy::ISeasonSpecificLootParameters>()) return true;
    return false;
}

void SeasonPassService::ReportClaim(const SeasonPassReward& reward) const {
    if (!_d.seasonPassAnalytics) return;
    const Economy::Loot& loot = reward.loot();
    const std::string type = loot.parameters() ? loot.parameters()->name() : std::string();
    const int amount = loot.parameters() ? loot.amount() : loot.baseAmount();
    if (reward.isSeasonBank()) _d.seasonPassAnalytics->LogSeasonBankClaimed(type, amount, reward.seasonId());
    else _d.seasonPassAnalytics->LogRewardClaimed(type, amount, reward.tier(), reward.trackType(), reward.seasonId());
}

// The snapshot's status alone is not trusted, since several snapshots of one reward can exist. The
// save is checked again, so a second copy fails once the first has cleared the entry.
bool SeasonPassService::TryClaimReward(SeasonPassReward& reward) {
    if (!_d.saveGame || reward.isClaimable() != RewardStatus::Claimable) return false;
    if (reward.isSeasonBank()) {
        const auto bankSeason = Save().bankSeasonID();
        // The bank pays only if the save still holds the same season's bank and that season is no
        // longer the running one.
        if (!bankSeason || *bankSeason != reward.seasonId() || bankSeason == GetCurrentSeasonId()) return false;
    } else if (!Save().IsRewardClaimable(reward.rewardId())) {
        return false;
    }
    ReportClaim(reward);
    PayoutReward(reward);
    return true;
}

void SeasonPassService::PayOne(const Economy::Loot& loot, const std::string& rewardSeasonId,
                               const std::optional<std::string>& currentSeasonId) {
    // Season-specific loot from another season is dropped without a payout, while the caller still
    // marks the reward claimed. With no running season the comparison is also unequal, so such
    // loot is dropped then too.
    if (IsSeasonSpecific(loot.parameters()) && rewardSeasonId != currentSeasonId) return;
    loot.Payout(PayoutSource);
}

void SeasonPassService::PayoutReward(SeasonPassReward& reward) {
    const auto currentSeasonId = GetCurrentSeasonId();
    const Economy::Loot& loot = reward.loot();
    // A pack is paid item by item, so an ended season's pack still gives its ordinary items while
    // the season-specific ones are withheld.
    if (const auto* pack = loot.parameters() ? loot.parameters()->As<Economy::LootPackParameter>() : nullptr) {
        for (const auto& item : pack->containedLoot())
            PayOne(item, reward.seasonId(), currentSeasonId);
    } else {
        PayOne(loot, reward.seasonId(), currentSeasonId);
    }
    // The snapshot, the saved entry and, for a bank, the bank record are all updated before the
    // event, so listeners that query the service see the claim as done.
    reward.HasBeenClaimed();
    Save().ClearRewardClaimable(reward.rewardId());
    if (reward.isSeasonBank()) Save().SetBankData(std::string(), std::string(), 0, std::nullopt);
    _onRewardClaimed.Publish();
}

// ---- premium

bool SeasonPassService::HasUnlockedPremiumForSeason(const std::string& seasonId) const {
    return _d.saveGame && Save().HasUnlockedPremiumForSeason(seasonId);
}

Economy::CurrencyItem SeasonPassService::currencyPriceForPremium() const {
    return _parameters ? _parameters->currencyPriceForPremium() : Economy::CurrencyItem();
}

bool SeasonPassService::VerifyCanUnlockPremium(const std::optional<std::string>& currentSeasonId) const {
    return currentSeasonId && !Save().HasUnlockedPremiumForSeason(*currentSeasonId);
}

void SeasonPassService::UnlockPremium(const std::string& seasonId, const SeasonParameters& parameters) {
    // Premium entries from 0 up to the XP already earned become claimable at once. Free entries
    // are left out because reaching them stored them before, and storing them again would revive
    // claimed ones.
    Save().SetPremiumForSeason(seasonId, true);
    SetRewardsClaimable(seasonId, parameters.GetRewardsBetween(0, Save().GetXpForSeason(seasonId), false, true));
}

bool SeasonPassService::TryUnlockPremiumTrackForChips() {
    const auto [season, period] = GetCurrentSeasonParameters();
    const auto seasonId = season ? GetSeasonId(season, *period) : std::nullopt;
    if (!VerifyCanUnlockPremium(seasonId) || !_d.wallet) return false;
    const Economy::CurrencyItem price = _parameters->currencyPriceForPremium();
    // The spend comes before the unlock, so a refused payment leaves the save untouched.
    if (!_d.wallet->TrySpend(PayoutSource, "Unlock Premium Track in " + *seasonId,
                             std::span<const Economy::CurrencyItem>(&price, 1)))
        return false;
    UnlockPremium(*seasonId, *season);
    return true;
}

// Unlocks the premium track without charging the wallet; the caller is responsible for any
// payment.
bool SeasonPassService::TryUnlockPremium() {
    const auto [season, period] = GetCurrentSeasonParameters();
    const auto seasonId = season ? GetSeasonId(season, *period) : std::nullopt;
    if (!VerifyCanUnlockPremium(seasonId)) return false;
    UnlockPremium(*seasonId, *season);
    return true;
}

// ---- progress purchase

SeasonPassRewardSegment SeasonPassService::GetRewardSegment(const std::vector<SeasonTrackEntry>& entries,
                                                            std::uint64_t xp) {
    // Expects entries in ascending order of required XP, since it stops at the first one above the
    // total. With entries at 0, 100 and 200 and 150 XP, previous is 100 and next is 200. An entry
    // exactly at the total counts as reached. The pointers refer into the given vector.
    SeasonPassRewardSegment segment;
    for (const auto& entry : entries) {
        if (entry.requiredXp() >= 0 && static_cast<std::uint64_t>(entry.requiredXp()) <= xp) {
            segment.previous = &entry;
        } else {
            segment.next = &entry;
            break;
        }
    }
    return segment;
}

SeasonPassRewardSegment SeasonPassService::GetRewardSegment(const std::string& seasonId, const SeasonParameters& season,
                                                            std::uint64_t xp) const {
    SeasonPassRewardSegment segment = GetRewardSegment(season.freeTrack().rewards(), xp);
    if (!Save().HasUnlockedPremiumForSeason(seasonId)) return segment;
    const SeasonPassRewardSegment premium = GetRewardSegment(season.premiumTrack().rewards(), xp);
    // Merging the tracks keeps the nearest entry on either side: the higher previous and the lower
    // next. On a tie the premium entry is taken.
    if (premium.previous && (!segment.previous || premium.previous->requiredXp() >= segment.previous->requiredXp()))
        segment.previous = premium.previous;
    if (premium.next && (!segment.next || premium.next->requiredXp() <= segment.next->requiredXp()))
        segment.next = premium.next;
    return segment;
}

std::optional<Economy::CurrencyItem>
SeasonPassService::GetProgressToNextRewardPrice(const SeasonPassRewardSegment& segment, std::uint64_t xp) const {
    if (!segment.next || xp >= static_cast<std::uint64_t>(std::max(0, segment.next->requiredXp()))) return std::nullopt;
    const int previous = segment.previous ? segment.previous->requiredXp() : 0;
    // The price shrinks with the progress already made between the two rewards and is rounded up.
    // With rewards at 100 and 200, a full price of 50 and 175 XP, the fraction is 0.75 and the
    // price is 12.5, rounded up to 13.
    const float fraction = static_cast<float>(static_cast<double>(xp) - previous) /
                           static_cast<float>(segment.next->requiredXp() - previous);
    const Economy::CurrencyItem& full = _parameters->priceToProgressToNextReward();
    const auto amount = static_cast<int>(std::ceil((1.0f - fraction) * static_cast<float>(full.count())));
    return Economy::CurrencyItem(full.type(), amount);
}

std::optional<Economy::CurrencyItem> SeasonPassService::GetProgressToNextRewardPrice() const {
    const auto [season, period] = GetCurrentSeasonParameters();
    if (!season) return std::nullopt;
    const std::string seasonId = *GetSeasonId(season, *period);
    const std::uint64_t xp = Save().GetXpForSeason(seasonId);
    return GetProgressToNextRewardPrice(GetRewardSegment(seasonId, *season, xp), xp);
}

bool SeasonPassService::TryPurchaseProgressToNextReward() {
    const auto [season, period] = GetCurrentSeasonParameters();
    // A locked pass would drop the XP it was paid for: nothing is sold then.
    if (!season || !_d.wallet || !isUnlocked()) return false;
    const std::string seasonId = *GetSeasonId(season, *period);
    const std::uint64_t xp = Save().GetXpForSeason(seasonId);
    const SeasonPassRewardSegment segment = GetRewardSegment(seasonId, *season, xp);
    const auto price = GetProgressToNextRewardPrice(segment, xp);
    if (!price) return false;
    if (!_d.wallet->TrySpend(PayoutSource, "TryPurchaseProgressToNextReward",
                             std::span<const Economy::CurrencyItem>(&*price, 1)))
        return false;
    // Books exactly the missing XP, for example 50 when 150 of 200 are reached, so the total lands
    // on the reward. A price exists only when segment.next is set and lies above xp, so the
    // subtraction cannot wrap.
    AccumulateXp(XpToInt(static_cast<std::uint64_t>(segment.next->requiredXp()) - xp), 1.0f, "PurchaseProgress");
    return true;
}

// ---- tier queries

bool SeasonPassService::TryGetCurrentTierXpProgress(int& xpProgress, int& xpTarget,
                                                    SeasonPassTierKind& tierKind) const {
    const auto [season, period] = GetCurrentSeasonParameters();
    if (!season) return ISeasonPassService::TryGetCurrentTierXpProgress(xpProgress, xpTarget, tierKind);
    const std::uint64_t xp = Save().GetXpForSeason(GetSeasonId(season, *period));
    std::uint64_t current = 0;
    std::uint64_t next = 0;
    const int tier = season->GetTierCompletedForXp(xp, current, next);
    // Both values are relative to the current tier: with 250 XP between thresholds 200 and 300,
    // progress is 50 and target is 100.
    xpProgress = XpToInt(xp - current);
    xpTarget = XpToInt(next - current);
    tierKind = season->GetTierKind(tier);
    return true;
}

bool SeasonPassService::TryGetXpRequiredToCompleteCurrentSeason(bool includingBankTiers, int& xpRequired) const {
    const auto [season, period] = GetCurrentSeasonParameters();
    xpRequired = season ? season->GetMaxTierXpRequirement(includingBankTiers) : 0;
    return season != nullptr;
}

bool SeasonPassService::TryGetSeasonXpLayout(SeasonXpLayout& layout) const {
    layout = {};
    const std::optional<SeasonInfo> info = GetCurrentSeasonInfo();
    if (!info) return false;
    layout.xpInSeason = info->xpInSeason();
    const SeasonInfo::Tracks tracks = info->seasonTracks();
    for (const SeasonPassReward& reward : tracks.first)
        layout.freeTrack.push_back(reward.requiredXp());
    for (const SeasonPassReward& reward : tracks.second)
        layout.premiumTrack.push_back(reward.requiredXp());
    if (const SeasonTrackEntry* bank = currentSeasonBankReward()) {
        layout.bankRequiredXp = bank->requiredXp();
        const int unit = bank->reward().amount();
        // Whole steps that fit under the cap: a cap of 1000 with 300 per step gives 3. A step
        // amount of 0 or less gives 0 instead of a division by zero.
        layout.bankSteps = unit > 0 ? maxBankPayoutAmount() / unit : 0;
    }
    return true;
}

// ---- the bank

const SeasonTrackEntry* SeasonPassService::currentSeasonBankReward() const {
    const SeasonParameters* season = GetCurrentSeasonParameters().first;
    // The pointer refers into the season's own optional, so it lives as long as the parameters do;
    // null when no season runs or it has no bank.
    return season && season->bankReward() ? &*season->bankReward() : nullptr;
}

int SeasonPassService::maxBankPayoutAmount() const {
    const SeasonParameters* season = GetCurrentSeasonParameters().first;
    return season ? season->seasonBankCap() : 0;
}

void SeasonPassService::UpdateSeasonBank(const std::string& seasonId, const SeasonParameters& season) {
    const std::uint64_t xp = Save().GetXpForSeason(seasonId);
    if (xp < static_cast<std::uint64_t>(std::max(0, season.GetMaxRegularTierXpRequirement()))) return;
    if (!season.HasUsableBank()) return;
    const int steps = season.GetBankStepsForXp(xp);
    const auto heldSeason = Save().bankSeasonID();
    // Without a newly completed step nothing is written or logged, so bookings between two steps
    // leave the bank as it is.
    if (heldSeason == seasonId && Save().bankObjectiveCompletedAmount() >= steps) return;
    if (heldSeason && *heldSeason != seasonId && SeasonBankLootClaimableEndOfSeason(seasonId)) {
        // The player paid for that season's premium track: its held bank is
        // paid before this season takes the bank over.
        std::optional<SeasonPassReward> held;
        if (GetSeasonBankLoot(held) && held->isClaimable() == RewardStatus::Claimable) TryClaimReward(*held);
    }
    const SeasonTrackEntry& bank = *season.bankReward();
    if (_d.seasonPassAnalytics) {
        const Economy::Loot& loot = bank.reward();
        const std::string type = loot.parameters() ? loot.parameters()->name() : std::string();
        const int amount = loot.parameters() ? loot.amount() : loot.baseAmount();
        // Within one season the steps added since the last update are logged: with 2 held and 5
        // reached, three are logged. This must run before SetBankData replaces the held count.
        for (int i = Save().bankObjectiveCompletedAmount(); i < steps; ++i)
            _d.seasonPassAnalytics->LogSeasonBankCurrencyEarned(seasonId, type, amount);
    }
    Save().SetBankData(seasonId, bank.GetRewardId(seasonId), steps, bank.reward().Serializable());
}

// Builds the bank reward from the save, so it works after its season has ended. On false the
// output is left unset by this call. Until its season ends a premium player's bank reads
// NotEarned.
bool SeasonPassService::GetSeasonBankLoot(std::optional<SeasonPassReward>& bank) const {
    if (!_d.saveGame) return false;
    const auto bankSeason = Save().bankSeasonID();
    const auto stored = Save().bankLoot();
    if (!bankSeason || !stored) return false;
    // Multiplied in 64 bits because the product can exceed int: 50,000 per step times 50,000 steps
    // is 2,500,000,000, which is cut to 2,147,483,647 when the loot is made.
    const std::int64_t amount =
        static_cast<std::int64_t>(stored->amount) * static_cast<std::int64_t>(Save().bankObjectiveCompletedAmount());
    if (amount <= 0) return false;
    Economy::LootParameters* kind = LookUpKind(stored->lootParameterId);
    if (!kind) return false;
    RewardStatus status = RewardStatus::NotEarned;
    if (!Save().HasUnlockedPremiumForSeason(*bankSeason)) status = RewardStatus::PremiumNotUnlocked;
    else if (Save().bankObjectiveCompletedAmount() >= 1 && GetCurrentSeasonId() != bankSeason)
        status = RewardStatus::Claimable;
    bank.emplace(*bankSeason + "_SeasonBank",
                 Economy::Loot(kind, static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()))),
                 TrackType::Premium, 0, 0, *bankSeason, true);
    bank->setIsClaimable(status);
    return true;
}

bool SeasonPassService::SeasonBankLootClaimableEndOfSeason(const std::optional<std::string>& currentSeasonId) const {
    if (!_d.saveGame) return false;
    const auto bankSeason = Save().bankSeasonID();
    // An empty current season differs from any held season, so a bank also counts as ended while
    // no season runs.
    return bankSeason && bankSeason != currentSeasonId && Save().bankObjectiveCompletedAmount() >= 1 &&
           Save().HasUnlockedPremiumForSeason(*bankSeason);
}

bool SeasonPassService::SeasonBankLootCanBeClaimed() const {
    return SeasonBankLootClaimableEndOfSeason(GetCurrentSeasonId());
}

// ---- rewards left in ended seasons

namespace {

// Returns copies, so callers can clear saved entries while walking the result. With no running
// season the comparison is unequal for all entries, and the whole list counts as expired.
StoredPairs ExpiredPairs(const SeasonPassSaveData& save, const std::optional<std::string>& currentSeasonId) {
    StoredPairs pairs;
    for (const auto& [rewardId, entry] : save.GetClaimableRewards())
        if (entry.seasonID != currentSeasonId) pairs.emplace_back(rewardId, entry);
    return pairs;
}

} // namespace

// Covers stored rewards only; the bank is asked about separately through
// SeasonBankLootCanBeClaimed.
bool SeasonPassService::HasClaimableRewardsFromExpiredSeasons() const {
    if (!_d.saveGame) return false;
    for (const auto& [rewardId, entry] : ExpiredPairs(Save(), GetCurrentSeasonId())) {
        const Economy::LootParameters* kind = LookUpKind(entry.loot.lootParameterId);
        if (kind && !IsSeasonSpecific(kind)) return true;
    }
    return false;
}

void SeasonPassService::GetClaimableRewardsFromExpiredSeasons(std::vector<SeasonPassReward>& rewards) const {
    if (!_d.saveGame) return;
    for (const auto& [rewardId, entry] : ExpiredPairs(Save(), GetCurrentSeasonId())) {
        Economy::LootParameters* kind = LookUpKind(entry.loot.lootParameterId);
        if (!kind || IsSeasonSpecific(kind)) continue;
        if (entry.loot.amount < 1) {
            SeasonPassServiceLog().Error("The stored season-pass reward '" + rewardId +
                                         "' has no amount; it is skipped and kept.");
            continue;
        }
        // Required XP is passed as 0 and the status is set to Claimable directly, because being
        // stored already shows that the reward was reached.
        SeasonPassReward reward(rewardId, Economy::Loot(kind, entry.loot.amount), entry.trackType, entry.tier, 0,
                                entry.seasonID, false);
        reward.setIsClaimable(RewardStatus::Claimable);
        rewards.push_back(std::move(reward));
    }
    std::optional<SeasonPassReward> bank;
    // The bank goes last and is appended only once claimable, so a running season's bank does not
    // appear among ended ones.
    if (GetSeasonBankLoot(bank) && bank->isClaimable() == RewardStatus::Claimable) rewards.push_back(std::move(*bank));
}

void SeasonPassService::DeleteExpiredSeasonSpecificRewards() {
    // Without the season list (an offline first start) the running season is
    // unknown: its own rewards would be written off too.
    if (!_d.saveGame || !HasSeasons()) return;
    const StoredPairs pairs = ExpiredPairs(Save(), GetCurrentSeasonId());
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        const Economy::LootParameters* kind = LookUpKind(it->second.loot.lootParameterId);
        // A reward whose kind is unknown is kept, since it cannot be told whether it is
        // season-specific.
        if (kind && IsSeasonSpecific(kind)) Save().ClearRewardClaimable(it->first);
    }
}

void SeasonPassService::Reflect(Engine::TypeBuilder<SeasonPassService>& t) {
    t.Name("SeasonPassService").Implements<ISeasonPassService>();
}

} // namespace Vellgate::LiveOps::Progression
