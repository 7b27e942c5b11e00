/*
 * Declares a logger that adds no state of its own to its base and turns the start and end of a
 * story scene into two separately named events.
 */
#pragma once
// The story scenes' analytics: "NarrativeSceneStart" and
// "NarrativeSceneEnd", each with "NarrativeID".

#include "analytics/AnalyticsLogger.h"
#include "analytics/INarrativeAnalytics.h"

namespace Engine {
// Declaring the template is enough here, as Reflect takes it by reference; the source file
// includes the full definition.
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class NarrativeAnalytics final : public AnalyticsLogger, public INarrativeAnalytics {
public:
    static constexpr const char* EventIDNarrativeSceneStart = "NarrativeSceneStart";
    static constexpr const char* EventIDNarrativeSceneEnd = "NarrativeSceneEnd";

    NarrativeAnalytics() : AnalyticsLogger("NarrativeAnalytics") {}

    void LogStartOfNarrativeScene(const std::string& id) override;
    void LogEndOfNarrativeScene(const std::string& id) override;

    static void Reflect(Engine::TypeBuilder<NarrativeAnalytics>& t);
};

} // namespace Vellgate::Analytics
