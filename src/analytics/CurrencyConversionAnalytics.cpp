#include "analytics/CurrencyConversionAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

void CurrencyConversionAnalytics::Record(std::string_view dealName, int numberOfClaims) {
    _recorded.push_back(
        {"VideoDeal", {{"DealName", std::string(dealName)}, {"DealCounter", std::to_string(numberOfClaims)}}});
}

void CurrencyConversionAnalytics::Reflect(Engine::TypeBuilder<CurrencyConversionAnalytics>& t) {
    t.Name("CurrencyConversionAnalytics").Implements<ICurrencyConversionAnalytics>();
}

} // namespace Vellgate::Analytics
