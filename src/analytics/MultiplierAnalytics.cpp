#include "analytics/MultiplierAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void MultiplierAnalytics::Reflect(Engine::TypeBuilder<MultiplierAnalytics>& t) {
    t.Name("MultiplierAnalytics").Implements<IMultiplierAnalytics>();
}

} // namespace Vellgate::Analytics
