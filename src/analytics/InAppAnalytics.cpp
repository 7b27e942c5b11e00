#include "analytics/InAppAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void InAppAnalytics::Reflect(Engine::TypeBuilder<InAppAnalytics>& t) {
    t.Name("InAppAnalytics").Implements<IInAppAnalytics>();
}

} // namespace Vellgate::Analytics
