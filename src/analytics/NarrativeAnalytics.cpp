/*
 * Sends one event at a scene's start and one at its end with the caller's id unchanged; no state
 * links the two, so pairing them rests on the caller.
 */
#include "analytics/NarrativeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void NarrativeAnalytics::LogStartOfNarrativeScene(const std::string& id) {
    LogEvent(EventIDNarrativeSceneStart, AnalyticsParameters{{"NarrativeID", id}});
}

void NarrativeAnalytics::LogEndOfNarrativeScene(const std::string& id) {
    LogEvent(EventIDNarrativeSceneEnd, AnalyticsParameters{{"NarrativeID", id}});
}

void NarrativeAnalytics::Reflect(Engine::TypeBuilder<NarrativeAnalytics>& t) {
    t.Name("NarrativeAnalytics").Implements<INarrativeAnalytics>();
}

} // namespace Vellgate::Analytics
