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
    static void Reflect(Engine::TypeBuilder<PromoCodeAnalytics>& t);
};

} // namespace Vellgate::Analytics
