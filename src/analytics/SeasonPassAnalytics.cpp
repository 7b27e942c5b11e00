/*
 * Reports the season pass's events: XP gained, tiers completed, rewards claimed and the season
 * bank's earnings and claims. Each method turns its arguments into text and makes one Send call,
 * so each event is both logged and kept in recorded(). The methods share no other state and need
 * no order among themselves, and every event carries the season id its caller passes.
 */
#include "analytics/SeasonPassAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

namespace Vellgate::Analytics {

SeasonPassAnalytics::SeasonPassAnalytics() : RecordingAnalyticsLogger("SeasonPassAnalytics") {}

namespace {
// A std::string_view does not convert to std::string implicitly, so the copy has to be spelled
// out. It also lets the kept events outlive the caller's text.
std::string Param(std::string_view value) { return std::string(value); }
} // namespace

void SeasonPassAnalytics::LogXpEarned(float xpMultiplier, int xpEarned, std::string_view source,
                                      std::string_view seasonId) {
    // The multiplier has a fixed two decimals, so 1.5 is sent as "1.50" and 2 as "2.00".
    // std::to_string would give six decimals.
    Send("SeasonXpEarned", AnalyticsParameters{{"XPMultiplier", fmt::format("{:.2f}", xpMultiplier)},
                                               {"XPEarned", std::to_string(xpEarned)},
                                               {"XPSource", Param(source)},
                                               {"SeasonID", Param(seasonId)}});
}

void SeasonPassAnalytics::LogTierCompleted(bool hasGoldPass, int tier,
                                           LiveOps::Progression::SeasonPassTierKind tierKind,
                                           std::string_view seasonId) {
    // The tier kind is sent as the name SeasonPassTierKindName gives, not as the enum's number, so
    // reordering the enum's values does not by itself change the reported text.
    Send("SeasonTierCompleted",
         AnalyticsParameters{{"HasGoldPass", hasGoldPass ? "True" : "False"},
                             {"Tier", std::to_string(tier)},
                             {"TierKind", Param(LiveOps::Progression::SeasonPassTierKindName(tierKind))},
                             {"SeasonID", Param(seasonId)}});
}

void SeasonPassAnalytics::LogRewardClaimed(std::string_view rewardType, int rewardAmount, int tier,
                                           LiveOps::Progression::TrackType track, std::string_view seasonId) {
    // "Tier" and "SeasonID" use the same parameter names as in "SeasonTierCompleted", so a claim
    // can be matched to the completion of its tier.
    Send("SeasonRewardClaimed", AnalyticsParameters{{"RewardType", Param(rewardType)},
                                                    {"RewardAmount", std::to_string(rewardAmount)},
                                                    {"Tier", std::to_string(tier)},
                                                    {"Track", Param(LiveOps::Progression::TrackTypeName(track))},
                                                    {"SeasonID", Param(seasonId)}});
}

void SeasonPassAnalytics::LogSeasonBankCurrencyEarned(std::string_view seasonId, std::string_view rewardType,
                                                      int amount) {
    // The quantity is named "Amount" here but "RewardAmount" in "SeasonBankClaimed", so a reader
    // comparing earned with claimed currency has to use both names.
    Send("SeasonBankCurrencyEarned", AnalyticsParameters{{"RewardType", Param(rewardType)},
                                                         {"Amount", std::to_string(amount)},
                                                         {"SeasonID", Param(seasonId)}});
}

void SeasonPassAnalytics::LogSeasonBankClaimed(std::string_view rewardType, int rewardAmount,
                                               std::string_view seasonId) {
    Send("SeasonBankClaimed", AnalyticsParameters{{"RewardType", Param(rewardType)},
                                                  {"RewardAmount", std::to_string(rewardAmount)},
                                                  {"SeasonID", Param(seasonId)}});
}

void SeasonPassAnalytics::Reflect(Engine::TypeBuilder<SeasonPassAnalytics>& t) {
    t.Name("SeasonPassAnalytics").Implements<ISeasonPassAnalytics>();
}

} // namespace Vellgate::Analytics
