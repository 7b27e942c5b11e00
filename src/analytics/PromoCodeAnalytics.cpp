/*
 * Reports the promo-code flow: errors, the confirmation result and the claimed rewards. The two
 * error methods share one event and differ only in the parameter name, which tells the client's
 * errors from the server's. A claim is sorted into groups with the help of the injected lookup,
 * and each group is then sent as its own event.
 */
#include "analytics/PromoCodeAnalytics.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

PromoCodeAnalytics::PromoCodeAnalytics(RewardKindOf rewardKind)
    : AnalyticsLogger("PromoCodeAnalytics"), _rewardKind(std::move(rewardKind)) {}

void PromoCodeAnalytics::LogClientError(std::string_view error) {
    LogEvent(EventIDError, AnalyticsParameters{{"ClientError", std::string(error)}});
}

void PromoCodeAnalytics::LogServerError(std::string_view error) {
    LogEvent(EventIDError, AnalyticsParameters{{"ServerError", std::string(error)}});
}

void PromoCodeAnalytics::LogPromoCodeConfirmation(bool success) {
    LogEvent(EventIDConfirmation, AnalyticsParameters{{"Result", success ? "Confirmed" : "NotConfirmed"}});
}

void PromoCodeAnalytics::LogPromoCodeClaimed(const Engine::OrderedMap<std::string, int>& payload) {
    AnalyticsParameters tokens, experience, misc;
    // An id known as a character token with asset "BotA" and amount 5 is sent among the tokens as
    // "5xBotA". A known id of another kind goes to misc under its asset name, and without a lookup
    // every id takes the unknown path.
    for (const auto& [contentId, amount] : payload) {
        const std::optional<RewardKind> kind = _rewardKind ? _rewardKind(contentId) : std::nullopt;
        const std::string text = Engine::Format("{0}x{1}", amount, kind ? kind->assetName : contentId);
        (kind && kind->characterToken ? tokens : misc).insert_or_assign(contentId, text);
    }
    // An event is sent even when its group is empty, so each claim gives exactly three LogEvent
    // calls.
    LogEvent(EventIDUsedTokens, tokens);
    LogEvent(EventIDUsedXP, experience);
    LogEvent(EventIDUsedMisc, misc);
}

void PromoCodeAnalytics::Reflect(Engine::TypeBuilder<PromoCodeAnalytics>& t) {
    t.Name("PromoCodeAnalytics").Implements<IPromoCodeAnalytics>();
}

} // namespace Vellgate::Analytics
