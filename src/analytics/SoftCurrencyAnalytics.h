#pragma once
// The SoftCurrency analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ISoftCurrencyAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SoftCurrencyAnalytics final : public ISoftCurrencyAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<SoftCurrencyAnalytics>& t);
};

} // namespace Vellgate::Analytics
