/*
 * Turns a feature unlock into one recorded event, lowering the id first so that spellings
 * differing only in case, such as "Shop" and "shop", are reported as the same feature.
 */
#include "analytics/FeatureUnlockAnalytics.h"

#include "engine/base/AsciiText.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

FeatureUnlockAnalytics::FeatureUnlockAnalytics() : RecordingAnalyticsLogger("FeatureUnlockAnalytics") {}

void FeatureUnlockAnalytics::LogFeatureUnlock(std::string_view featureID) {
    Send("FeatureUnlocked", AnalyticsParameters{{"FeatureID", Engine::AsciiText::ToLower(featureID)}});
}

void FeatureUnlockAnalytics::Reflect(Engine::TypeBuilder<FeatureUnlockAnalytics>& t) {
    t.Name("FeatureUnlockAnalytics").Implements<IFeatureUnlockAnalytics>();
}

} // namespace Vellgate::Analytics
