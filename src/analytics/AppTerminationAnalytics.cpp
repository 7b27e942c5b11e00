#include "analytics/AppTerminationAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void AppTerminationAnalytics::Reflect(Engine::TypeBuilder<AppTerminationAnalytics>& t) {
    t.Name("AppTerminationAnalytics").Method("Initialize", &AppTerminationAnalytics::Initialize);
}

} // namespace Vellgate::Analytics
