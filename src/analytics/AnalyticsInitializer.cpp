#include "analytics/AnalyticsInitializer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void AnalyticsInitializer::Reflect(Engine::TypeBuilder<AnalyticsInitializer>& t) {
    t.Name("AnalyticsInitializer").Implements<IAnalyticsInitializer>();
}

} // namespace Vellgate::Analytics
