#pragma once
// The CurrencyConversion analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ICurrencyConversionAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CurrencyConversionAnalytics final : public ICurrencyConversionAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<CurrencyConversionAnalytics>& t);
};

} // namespace Vellgate::Analytics
