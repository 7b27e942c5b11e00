#include "analytics/BenchmarkAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void BenchmarkAnalytics::Reflect(Engine::TypeBuilder<BenchmarkAnalytics>& t) {
    t.Name("BenchmarkAnalytics").Implements<IBenchmarkAnalytics>();
}

} // namespace Vellgate::Analytics
