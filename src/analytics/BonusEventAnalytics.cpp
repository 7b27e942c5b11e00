#include "analytics/BonusEventAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void BonusEventAnalytics::Reflect(Engine::TypeBuilder<BonusEventAnalytics>& t) {
    t.Name("BonusEventAnalytics").Implements<IBonusEventAnalytics>();
}

} // namespace Vellgate::Analytics
