#include "analytics/ApplicationAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void ApplicationAnalytics::Reflect(Engine::TypeBuilder<ApplicationAnalytics>& t) { t.Name("ApplicationAnalytics"); }

} // namespace Vellgate::Analytics
