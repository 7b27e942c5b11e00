#include "analytics/PromoCodeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void PromoCodeAnalytics::Reflect(Engine::TypeBuilder<PromoCodeAnalytics>& t) {
    t.Name("PromoCodeAnalytics").Implements<IPromoCodeAnalytics>();
}

} // namespace Vellgate::Analytics
