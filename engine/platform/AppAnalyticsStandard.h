#pragma once
// The app analytics SDK's standard events and parameters, named by their
// role. The game sends the roles; this one table gives each its name on
// the wire, so no caller spells an SDK's names itself.

#include <string_view>

namespace Engine {

enum class AppAnalyticsEvent {
    EarnVirtualCurrency,
    SpendVirtualCurrency,
    SelectContent,
    LevelUp,
    TutorialBegin,
    TutorialComplete,
    AdImpression,
    PostScore,
};

enum class AppAnalyticsParameter {
    VirtualCurrencyName,
    Value,
    ItemName,
    ItemId,
    ContentType,
    Character,
    Level,
    AdPlatform,
    AdSource,
    AdFormat,
    AdUnitName,
    Currency,
    Score,
};

std::string_view AppAnalyticsEventName(AppAnalyticsEvent role);
std::string_view AppAnalyticsParameterName(AppAnalyticsParameter role);

} // namespace Engine
