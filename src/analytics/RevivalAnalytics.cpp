#include "analytics/RevivalAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void RevivalAnalytics::Reflect(Engine::TypeBuilder<RevivalAnalytics>& t) {
    t.Name("RevivalAnalytics").Implements<IRevivalAnalytics>();
}

} // namespace Vellgate::Analytics
