#include "analytics/TutorialAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void TutorialAnalytics::Reflect(Engine::TypeBuilder<TutorialAnalytics>& t) {
    t.Name("TutorialAnalytics").Implements<ITutorialAnalytics>();
}

} // namespace Vellgate::Analytics
