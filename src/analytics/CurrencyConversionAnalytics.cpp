/*
 * Gives both video-deal reports one path: the inline methods in the header choose the deal name,
 * and Record builds the event and hands it to Send.
 */
#include "analytics/CurrencyConversionAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

CurrencyConversionAnalytics::CurrencyConversionAnalytics() : RecordingAnalyticsLogger("CurrencyConversionAnalytics") {}

void CurrencyConversionAnalytics::Record(std::string_view dealName, int numberOfClaims) {
    // The counter is the caller's number as passed; nothing is added up here.
    Send("VideoDeal",
         AnalyticsParameters{{"DealName", std::string(dealName)}, {"DealCounter", std::to_string(numberOfClaims)}});
}

void CurrencyConversionAnalytics::Reflect(Engine::TypeBuilder<CurrencyConversionAnalytics>& t) {
    t.Name("CurrencyConversionAnalytics").Implements<ICurrencyConversionAnalytics>();
}

} // namespace Vellgate::Analytics
