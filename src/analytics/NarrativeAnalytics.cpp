#include "analytics/NarrativeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void NarrativeAnalytics::Reflect(Engine::TypeBuilder<NarrativeAnalytics>& t) {
    t.Name("NarrativeAnalytics").Implements<INarrativeAnalytics>();
}

} // namespace Vellgate::Analytics
