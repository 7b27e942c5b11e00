#include "analytics/InAppUpdatesAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void InAppUpdatesAnalytics::Reflect(Engine::TypeBuilder<InAppUpdatesAnalytics>& t) {
    t.Name("InAppUpdatesAnalytics").Implements<IInAppUpdatesAnalytics>();
}

} // namespace Vellgate::Analytics
