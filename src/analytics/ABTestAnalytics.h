#pragma once
// The A/B-test analytics: "ABTestIdentifier" with "ABTestID" and
// "ABVariation", untimed, to the event analytics and attribution SDKs.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IABTestAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class ABTestAnalytics final : public AnalyticsLogger, public IABTestAnalytics {
public:
    static constexpr const char* EventIDTestIdentifier = "ABTestIdentifier";
    static constexpr const char* ParamKeyABTestID = "ABTestID";
    static constexpr const char* ParamKeyABVariation = "ABVariation";

    ABTestAnalytics() : AnalyticsLogger("ABTestAnalytics") {}

    void LogTestIdentifier(std::string_view testId, std::string_view variation) override;

    static void Reflect(Engine::TypeBuilder<ABTestAnalytics>& t);
};

} // namespace Vellgate::Analytics
