#include "analytics/CurrencyConversionAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void CurrencyConversionAnalytics::Reflect(Engine::TypeBuilder<CurrencyConversionAnalytics>& t) {
    t.Name("CurrencyConversionAnalytics").Implements<ICurrencyConversionAnalytics>();
}

} // namespace Vellgate::Analytics
