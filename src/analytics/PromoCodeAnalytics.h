#pragma once
// The promo-code analytics, untimed, to the event and attribution SDKs:
// "PromoCodeError" with "ClientError" or "ServerError" (the service cuts a
// server text before its first "("), "PromoCodeConfirmation" with "Result"
// ("Confirmed"/"NotConfirmed"), and for each claimed payload, always and
// in this order, "PromoCodeUsedTokens" (character-token rewards),
// "PromoCodeUsedXP" (no reward kind is reported there) and
// "PromoCodeUsedMisc" (the rest): one parameter per reward, the content id
// to "{amount}x{asset}".
//
// The loot kinds sit above this module: the composition root hands over
// how a content id is read (its loot asset's name and whether it is a
// character token). An id it does not know is reported as misc under its
// own name.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IPromoCodeAnalytics.h"

#include <functional>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PromoCodeAnalytics final : public AnalyticsLogger, public IPromoCodeAnalytics {
public:
    static constexpr const char* EventIDError = "PromoCodeError";
    static constexpr const char* EventIDConfirmation = "PromoCodeConfirmation";
    static constexpr const char* EventIDUsedTokens = "PromoCodeUsedTokens";
    static constexpr const char* EventIDUsedXP = "PromoCodeUsedXP";
    static constexpr const char* EventIDUsedMisc = "PromoCodeUsedMisc";

    // A content id's reward kind as the events name it.
    struct RewardKind {
        std::string assetName;
        bool characterToken = false;
    };
    using RewardKindOf = std::function<std::optional<RewardKind>(std::string_view contentId)>;

    explicit PromoCodeAnalytics(RewardKindOf rewardKind = {});

    void LogClientError(std::string_view error) override;
    void LogServerError(std::string_view error) override;
    void LogPromoCodeClaimed(const Engine::OrderedMap<std::string, int>& payload) override;
    void LogPromoCodeConfirmation(bool success) override;

    static void Reflect(Engine::TypeBuilder<PromoCodeAnalytics>& t);

private:
    RewardKindOf _rewardKind;
};

} // namespace Vellgate::Analytics
