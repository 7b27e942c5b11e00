#include "analytics/RobotAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void RobotAnalytics::Reflect(Engine::TypeBuilder<RobotAnalytics>& t) {
    t.Name("RobotAnalytics").Implements<IRobotAnalytics>();
}

} // namespace Vellgate::Analytics
