#include "analytics/UIAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void UIAnalytics::Reflect(Engine::TypeBuilder<UIAnalytics>& t) { t.Name("UIAnalytics").Implements<IUIAnalytics>(); }

} // namespace Vellgate::Analytics
