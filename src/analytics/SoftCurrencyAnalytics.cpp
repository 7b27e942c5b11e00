#include "analytics/SoftCurrencyAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void SoftCurrencyAnalytics::Reflect(Engine::TypeBuilder<SoftCurrencyAnalytics>& t) {
    t.Name("SoftCurrencyAnalytics").Implements<ISoftCurrencyAnalytics>();
}

} // namespace Vellgate::Analytics
