/*
 * Turns the player's bonus effects into display rows in two stages. Build lays out six fixed
 * groups whose lines hold callbacks instead of values; Rows then asks each line whether it is
 * active, skips those that aren't and formats the rest. Values are therefore read when rows are
 * made, and one built list can be used again after the effects change. The callbacks capture
 * copies of the sources or the service pointer, so the Sources object passed to Build needn't
 * outlive the call.
 */
#include "debug/BonusEffectStats.h"

#include "crew/AccelerationIncreaseBonusEffect.h"
#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/CenterLaneScoreMultiplierBonusEffect.h"
#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/CoinMultiplierPerTalentPointBonusEffect.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "crew/DoublePowerupBonusEffect.h"
#include "crew/DoubleTokenChanceBonusEffect.h"
#include "crew/DroneRideExtraLifeBonusEffect.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/MilestoneVaultUpgradeBonusEffect.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "crew/PowerupScoreMultiplierBonusEffect.h"
#include "crew/PunchScoreIncreaseBonusEffect.h"
#include "crew/QuestRewardBonusEffect.h"
#include "crew/ReduceStumbleTimeBonusEffect.h"
#include "crew/RightLaneScoreMultiplierBonusEffect.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "crew/ScoreMultiplierPerTalentPointBonusEffect.h"
#include "crew/SeasonPassXpMultiplierBonusEffect.h"
#include "crew/ShieldCoinCollectionBonusEffect.h"
#include "crew/SpeedSuitExtraLifeBonusEffect.h"
#include "crew/SpeedSuitScoreMultiplierIncreaseBonusEffect.h"
#include "crew/VaultRewardBonusEffect.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

namespace Vellgate::Debug {

// Formatting takes two steps: the number becomes plain text first, and that text is then put into
// _valueFormat. With the text 25 and a format of "+{0}%" the result is "+25%". The value format
// thus receives text, not a number.
template <class T>
std::string BonusEffectStatsInfo<T>::GetDisplayValueFormatted() const {
    if (!_displayValue) return {};
    // A line without a provider shows T{}, which is 0 for float.
    const T value = _displayEffectValueProvider ? _displayEffectValueProvider() : T{};
    const std::string text = Engine::Format("{0}", value);
    std::string out;
    const Engine::FormatArg args[] = {Engine::FormatArg(text)};
    // If the format can't be applied, its raw text is returned, so the row isn't left blank.
    if (!Engine::TryFormatTo(out, _valueFormat, args)) return _valueFormat;
    return out;
}

// The member's body lives in this source file, so other files link against the instantiation made
// here. A line over another value type needs its own instantiation beside this one.
template class BonusEffectStatsInfo<float>;

namespace {

using Kind = BonusEffectStatsGroup::Kind;
using Line = BonusEffectStatsInfo<float>;
namespace C = Crew;
namespace I = Interactables;
using K = Localization::StringID;

struct GroupBuilder {
    std::shared_ptr<const Crew::IBonusEffectService> service;

    // A line over one effect kind's display value, shown while that kind is active.
    template <class TEffect, class TResult = float>
    Line Effect(const char* key, const std::string& format, float scale = 100.0f) const {
        // Copied to a local so the lambdas capture the shared pointer and not the builder, which
        // is a local of Build and gone by the time a line is read.
        auto s = service;
        return Line(
            key, format,
            [s, scale] {
                // The result is converted to float before scaling: a fraction of 0.25 with the
                // default scale of 100 becomes 25, ready for a percentage format. Without a
                // service the value is 0 and the active test below is false.
                return s ? static_cast<float>(s->template GetDisplayEffect<TEffect, TResult>()) * scale : 0.0f;
            },
            [s] { return s && s->template IsEffectActive<TEffect>(); }, true);
    }
    // For effects measured in whole units: the value is requested as int and scaled by 1, so 2
    // extra lives show as 2 and not 200.
    template <class TEffect>
    Line Count(const char* key, const std::string& format) const {
        return Effect<TEffect, int>(key, format, 1.0f);
    }
};

} // namespace

std::vector<BonusEffectStatsGroup> BonusEffectStats::Build(const Sources& sources, const Formats& f) {
    // With a null service, the lines that rest on an effect kind stay inactive. The season and
    // weekend XP lines depend on the sources alone and can still appear.
    const GroupBuilder b{sources.bonusEffects};
    const auto service = sources.bonusEffects;
    std::vector<BonusEffectStatsGroup> groups;

    // The order of these pushes is the display order, since Rows keeps both the group order and
    // the line order.
    groups.push_back({Kind::Score, K::ScoreBonusBonusEffectHeadline, {}});
    // This reference points into the last element of groups, and the next push_back on groups may
    // reallocate and leave it dangling. Finish a group's lines before starting the next group; the
    // same holds for the references below.
    auto& score = groups.back().lines;
    // Written out by hand because two effect kinds share one line. Their values are added before
    // scaling, so 0.10 and 0.05 show as about 15, and either one being active is enough to show
    // the line.
    score.emplace_back(
        K::PermanentScoreBonusEffectName, f.percentage,
        [service] {
            if (!service) return 0.0f;
            return (service->GetDisplayEffect<C::PermanentScoreMultiplierBonusEffect, float>() +
                    service->GetDisplayEffect<C::ScoreMultiplierPerTalentPointBonusEffect, float>()) *
                   100.0f;
        },
        [service] {
            return service && (service->IsEffectActive<C::PermanentScoreMultiplierBonusEffect>() ||
                               service->IsEffectActive<C::ScoreMultiplierPerTalentPointBonusEffect>());
        },
        true);
    score.push_back(
        b.Count<C::ScoreMultiplierAdditiveBonusEffect>(K::PermanentScoreMultiplierScoreBonusEffectName, f.plusValue));
    // The powerup is a template argument, so each powerup has an effect kind of its own, with a
    // separate value and active state.
    score.push_back(b.Effect<C::PowerupScoreMultiplierBonusEffect<I::CoinMagnetPowerup>>(
        K::CoinMagnetScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::PowerupScoreMultiplierBonusEffect<I::DoubleJumpPowerup>>(
        K::DoubleJumpScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::PowerupScoreMultiplierBonusEffect<I::SlowFallPowerup>>(K::SlowFallScoreBonusEffectName,
                                                                                       f.percentage));
    score.push_back(b.Effect<C::PowerupScoreMultiplierBonusEffect<I::CoinMultiplierPowerup>>(
        K::CoinMultiplierScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::PowerupScoreMultiplierBonusEffect<I::DroneRidePowerup>>(
        K::DroneRideScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::LeftLaneScoreMultiplierBonusEffect>(K::LeftLaneScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::RightLaneScoreMultiplierBonusEffect>(K::RightLaneScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::CenterLaneScoreMultiplierBonusEffect>(K::CenterLaneScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::AirborneScoreMultiplierBonusEffect>(K::AirboneScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::SpeedSuitScoreMultiplierIncreaseBonusEffect>(
        K::FasterMultiplierWithSpeedSuitScoreBonusEffectName, f.percentage));
    score.push_back(b.Effect<C::PunchScoreIncreaseBonusEffect>(K::PowerGloveScoreBonusEffectName, f.percentage));

    groups.push_back({Kind::Coins, K::CoinBonusBonusEffectHeadline, {}});
    auto& coins = groups.back().lines;
    coins.push_back(
        b.Effect<C::CoinMultiplierPerTalentPointBonusEffect>(K::CoinBonusPerTalentPointBonusEffectName, f.percentage));
    coins.push_back(b.Effect<C::CoinUpgradeBonusEffect>(K::UpgradeCoinCoinBonusEffectName, f.plusPercentage));
    // Scale 1 shows the service's value as it is. Unlike Count, this still asks for a float, so a
    // fractional part isn't cut off.
    coins.push_back(b.Effect<C::ShieldCoinCollectionBonusEffect>(K::ShieldCoinBonusEffectName, f.shieldCoin, 1.0f));
    coins.push_back(b.Effect<C::CoinBagMultiplierBonusEffect>(K::CoinBagCoinBonusEffectName, f.percentage));

    groups.push_back({Kind::PowerupDurations, K::PowerUpsDurationBonusEffectHeadline, {}});
    auto& durations = groups.back().lines;
    durations.push_back(
        b.Effect<C::AllPowerupsDurationBonusEffect>(K::AllPowerupsDurationBonusEffectName, f.percentage));
    durations.push_back(b.Effect<C::PowerupDurationBonusEffect<I::CoinMagnetPowerup>>(
        K::CoinMagnetDurationBonusEffectName, f.percentage));
    durations.push_back(
        b.Effect<C::PowerupDurationBonusEffect<I::SlowFallPowerup>>(K::SlowFallDurationBonusEffectName, f.percentage));
    durations.push_back(b.Effect<C::PowerupDurationBonusEffect<I::DoubleJumpPowerup>>(
        K::DoubleJumpDurationBonusEffectName, f.percentage));
    durations.push_back(b.Effect<C::PowerupDurationBonusEffect<I::ScoreBoostPowerup>>(
        K::ScoreBoostDurationBonusEffectName, f.percentage));
    durations.push_back(b.Effect<C::PowerupDurationBonusEffect<I::DroneRidePowerup>>(
        K::DroneRideDurationBonusEffectName, f.percentage));
    durations.push_back(b.Effect<C::PowerupDurationBonusEffect<I::SpeedSuitPowerup>>(
        K::SpeedSuitDurationBonusEffectName, f.percentage));
    durations.push_back(b.Effect<C::PowerupDurationBonusEffect<I::CoinMultiplierPowerup>>(
        K::CoinMultiplierDurationBonusEffectName, f.percentage));
    durations.push_back(b.Effect<C::PowerupDurationBonusEffect<I::PowerGlovesPowerup>>(
        K::PowerGlovesDurationBonusEffectName, f.percentage));

    groups.push_back({Kind::Xp, K::XPBonusEffectHeadline, {}});
    auto& xp = groups.back().lines;
    xp.push_back(b.Effect<C::SeasonPassXpMultiplierBonusEffect>(K::XpBonusEffectName, f.percentage));
    // Evaluated anew on each read, so a change of season is picked up without another Build. With
    // no multiplier source the result is 1, which the active test below treats as no bonus.
    auto seasonMultiplier = [sources] {
        const std::optional<std::string> season = sources.currentSeasonId ? sources.currentSeasonId() : std::nullopt;
        return sources.seasonBaseXpMultiplier ? sources.seasonBaseXpMultiplier(season.value_or(std::string())) : 1.0f;
    };
    // Only the part above 1 is shown: a multiplier of 1.5 gives (1.5 - 1) * 100 = 50. A multiplier
    // of exactly 1 would give 0, and the line is hidden.
    xp.emplace_back(
        K::SeasonPassXpBonusEffectName, f.percentage,
        [seasonMultiplier] { return (seasonMultiplier() - 1.0f) * 100.0f; },
        [seasonMultiplier] { return seasonMultiplier() > 1.0f; }, true);
    // This value is already the extra share, unlike the season multiplier, so nothing is
    // subtracted: 0.5 shows as 50.
    auto weekend = [sources] { return sources.weekendXpBonus ? sources.weekendXpBonus() : 0.0f; };
    xp.emplace_back(
        K::WeekendXpBonusEffectName, f.percentage, [weekend] { return weekend() * 100.0f; },
        [sources, weekend] {
            // A positive weekend bonus isn't enough; there must also be a current season. The
            // source is tested for presence before it is called.
            return sources.currentSeasonId && sources.currentSeasonId().has_value() && weekend() > 0.0f;
        },
        true);

    groups.push_back({Kind::Rewards, K::RewardBonusEffectHeadline, {}});
    auto& rewards = groups.back().lines;
    rewards.push_back(b.Effect<C::QuestRewardBonusEffect>(K::QuestRewardBonusEffectName, f.percentage));
    rewards.push_back(b.Effect<C::MissionRewardBonusEffect>(K::MissionRewardBonusEffectName, f.percentage));
    rewards.push_back(b.Effect<C::VaultRewardBonusEffect>(K::VaultsRewardBonusEffectName, f.percentage));
    rewards.push_back(
        b.Effect<C::MilestoneVaultUpgradeBonusEffect>(K::UpgradeMilestoneVaultRewardBonusEffectName, f.percentage));
    rewards.push_back(b.Effect<C::DoubleTokenChanceBonusEffect>(K::DoubleTokenChanceBonusEffectName, f.percentage));

    groups.push_back({Kind::Gameplay, K::GameplayBonusEffectHeadline, {}});
    auto& gameplay = groups.back().lines;
    gameplay.emplace_back(
        K::ReduceStumbleGameplayBonusEffectName, f.reduceStumble,
        [sources] {
            // Without a source both times are 0.
            const auto [danger, cap] = sources.stumbleTimes ? sources.stumbleTimes() : std::pair<float, float>{};
            // Shows the time saved, not the time left: if the danger time is 5 and the effect
            // brings it to 4, the line shows 1. There is no scaling by 100, so the result stays in
            // the unit of stumbleTimes. Rows doesn't get here without a service, because the
            // active test below fails first.
            return danger - C::ReduceStumbleTimeBonusEffect::GetStumbleTime(sources.bonusEffects.get(), danger, cap);
        },
        [service] { return service && service->IsEffectActive<C::ReduceStumbleTimeBonusEffect>(); }, true);
    gameplay.push_back(
        b.Effect<C::AccelerationIncreaseBonusEffect>(K::FasterAccelerationGameplayBonusEffectName, f.plusPercentage));
    gameplay.push_back(b.Count<C::FreeReviveBonusEffect>(K::FreeReviveGameplayBonusEffectName, f.xValue));
    gameplay.push_back(
        b.Count<C::SpeedSuitExtraLifeBonusEffect>(K::SpeedSuitExtraLifeGameplayBonusEffectName, f.plusValue));
    gameplay.push_back(
        b.Count<C::DroneRideExtraLifeBonusEffect>(K::DroneRideExtraLifeGameplayBonusEffectName, f.plusValue));
    gameplay.push_back(b.Effect<C::DoublePowerupBonusEffect>(K::DoublePowerupsChanceBonusEffectName, f.percentage));
    return groups;
}

std::vector<BonusEffectStats::Row> BonusEffectStats::Rows(const std::vector<BonusEffectStatsGroup>& groups) {
    std::vector<Row> rows;
    for (const BonusEffectStatsGroup& group : groups) {
        // Counts the visible lines of this group only. It restarts at 0 for each group, so the
        // alternation begins afresh under every headline.
        int shown = 0;
        for (const Line& line : group.lines) {
            if (!line.effectActive()) continue;
            // The headline is added together with the first active line, so a group with nothing
            // active leaves no row at all.
            if (shown == 0) rows.push_back({true, group.kind, group.headlineKey, {}, false});
            // The last field alternates over visible lines, not over positions in the group: if
            // the first, third and fourth lines are active, they get false, true, false. The
            // counter must be raised after this push, or the first line would start with true.
            rows.push_back({false, group.kind, line.displayNameKey(), line.GetDisplayValueFormatted(), shown % 2 == 1});
            ++shown;
        }
    }
    return rows;
}

} // namespace Vellgate::Debug
