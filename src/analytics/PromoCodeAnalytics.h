#pragma once
// The PromoCode analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IPromoCodeAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PromoCodeAnalytics final : public IPromoCodeAnalytics {
public:
    void LogClientError(std::string_view) override {}
    void LogServerError(std::string_view) override {}
    void LogPromoCodeClaimed(const Engine::OrderedMap<std::string, int>&) override {}
    void LogPromoCodeConfirmation(bool) override {}

    static void Reflect(Engine::TypeBuilder<PromoCodeAnalytics>& t);
};

} // namespace Vellgate::Analytics
