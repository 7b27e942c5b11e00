#include "analytics/SeasonPassAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void SeasonPassAnalytics::Reflect(Engine::TypeBuilder<SeasonPassAnalytics>& t) {
    t.Name("SeasonPassAnalytics").Implements<ISeasonPassAnalytics>();
}

} // namespace Vellgate::Analytics
