/*
 * Reports which variation of an A/B test applies as one event with two text parameters, and
 * describes the class to the reflection system as an implementation of its interface.
 */
#include "analytics/ABTestAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void ABTestAnalytics::LogTestIdentifier(std::string_view testId, std::string_view variation) {
    const AnalyticsParameters parameters{{ParamKeyABTestID, std::string(testId)},
                                         {ParamKeyABVariation, std::string(variation)}};
    LogEvent(EventIDTestIdentifier, parameters);
}

void ABTestAnalytics::Reflect(Engine::TypeBuilder<ABTestAnalytics>& t) {
    t.Name("ABTestAnalytics").Implements<IABTestAnalytics>();
}

} // namespace Vellgate::Analytics
