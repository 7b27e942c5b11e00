#pragma once
// The soft-currency analytics. Least form: it takes the wallet's reports
// and sends nothing yet; the analytics issue adds the events and the
// per-provider calls.

#include "analytics/ISoftCurrencyAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SoftCurrencyAnalytics final : public ISoftCurrencyAnalytics {
public:
    void SoftCurrencyEarned(std::string_view, std::span<const Economy::CurrencyItem>) override {}
    void SoftCurrencySpend(std::string_view, std::string_view, std::span<const Economy::CurrencyItem>) override {}

    static void Reflect(Engine::TypeBuilder<SoftCurrencyAnalytics>& t);
};

} // namespace Vellgate::Analytics
