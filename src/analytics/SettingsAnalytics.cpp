#include "analytics/SettingsAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void SettingsAnalytics::Reflect(Engine::TypeBuilder<SettingsAnalytics>& t) {
    t.Name("SettingsAnalytics").Implements<ISettingsAnalytics>();
}

} // namespace Vellgate::Analytics
